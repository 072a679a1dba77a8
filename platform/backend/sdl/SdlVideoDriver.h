#pragma once

#include <stdexcept>
#include <string>

namespace bt {

// There is no display to open the window on: the session names none, or none it names opens.
class SdlNoDisplay : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Which of SDL's video drivers the window may start on. Left to itself, SDL falls back to its
// offscreen driver when no display opens, and the game would run on where nobody can see it;
// so the drivers without a screen are only tried when the player names them in SDL_VIDEODRIVER.
class SdlVideoDriver {
  public:
    // The drivers to try, comma-separated in SDL's own order: the player's SDL_VIDEODRIVER when
    // set, else x11 for a DISPLAY and wayland for a WAYLAND_DISPLAY; empty when there is none.
    // Unset and empty variables are alike.
    [[nodiscard]] static std::string Choose(const char* asked, const char* x11Display,
                                            const char* waylandDisplay);
    // Hands SDL the drivers the environment allows; call it before SDL_Init. Throws SdlNoDisplay
    // when the environment names no display.
    static void Select();
};

}  // namespace bt
