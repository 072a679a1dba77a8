#include "platform/backend/sdl/SdlInit.h"

#include <SDL.h>

#include "platform/backend/sdl/SdlVideoDriver.h"

namespace bt {

SdlInit::SdlInit() {
    SdlVideoDriver::Select();
    // The window's class (X11) and app id (Wayland) name the desktop entry, so a desktop groups
    // the window under its launcher and icon; SDL reads them when video starts. A class the
    // player set in the environment stays.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", BT_APP_ID, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", BT_APP_ID, 0);
    // SDL tries only the drivers chosen above, so a failed start means none of them opened.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlNoDisplay(SDL_GetError());
}

SdlInit::~SdlInit() {
    SDL_Quit();
}

}  // namespace bt
