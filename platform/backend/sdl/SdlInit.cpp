#include "platform/backend/sdl/SdlInit.h"

#include <SDL.h>

#include "platform/backend/sdl/SdlVideoDriver.h"

namespace bt {

SdlInit::SdlInit() {
    SdlVideoDriver::Select();
    // SDL tries only the drivers chosen above, so a failed start means none of them opened.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlNoDisplay(SDL_GetError());
}

SdlInit::~SdlInit() {
    SDL_Quit();
}

}  // namespace bt
