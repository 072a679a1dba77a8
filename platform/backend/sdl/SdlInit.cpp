#include "platform/backend/sdl/SdlInit.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>

#include "platform/backend/sdl/SdlVideoDriver.h"

namespace bt {

namespace {
// With no GPU driver, software GL shares each frame out to one thread per core and wakes them all
// for every frame. A frame of this game redraws only what changed, a few small regions: handing
// them to other threads costs more CPU (so battery and fan noise) than it saves, and the render
// thread fills them in well under a frame. Measured in play and in the town at 0, 1, 2 and 4
// threads, none is cheapest. Set before SDL loads GL; a player's own setting is kept.
void LimitSoftwareGlThreads() {
    setenv("LP_NUM_THREADS", "0", 0);
}

// Rasters and the GL driver's textures are large blocks, let go of at every scene change. After
// the first such block is freed glibc raises its threshold for mapping blocks apart, and serves
// the next ones from the heap, where their holes keep resident memory growing level after level.
// A fixed threshold maps each on its own and gives it back whole when it is freed.
void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}
}  // namespace

SdlInit::SdlInit() {
    LimitSoftwareGlThreads();
    MapLargeBlocksApart();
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
