#include "platform/backend/sdl/SdlVideoDriver.h"

#include <SDL.h>

#include <cstdlib>

namespace bt {

namespace {
bool IsSet(const char* value) {
    return value && *value;
}
}  // namespace

std::string SdlVideoDriver::Choose(const char* asked, const char* x11Display,
                                   const char* waylandDisplay) {
    if (IsSet(asked)) return asked;
    std::string drivers;
    if (IsSet(x11Display)) drivers = "x11";
    if (IsSet(waylandDisplay)) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

void SdlVideoDriver::Select() {
    // Wayland is only tried for a WAYLAND_DISPLAY, which also keeps its complaint about a missing
    // XDG_RUNTIME_DIR off the terminal of a session that has no Wayland at all.
    std::string drivers = Choose(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"),
                                 std::getenv("WAYLAND_DISPLAY"));
    if (drivers.empty()) throw SdlNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace bt
