#pragma once

#include <string>

struct SDL_Window;

namespace bt {

// What the window needs of X11 that SDL does not offer. Xlib is the one SDL has loaded already,
// so the game links no X library of its own; on another video driver every call does nothing.
namespace SdlWindowX11 {

// What the desktop says before the window is made, asked of the X server SDL runs on through a
// short connection of its own: the X resource database as text ("name:\tvalue" lines) and
// whether a window manager runs. Not on X11: no resources, and a manager, as a Wayland
// compositor always is one.
struct Desktop {
    bool x11 = false;  // window sizes are screen pixels, not points the compositor scales
    std::string resources;
    bool windowManager = true;
};
[[nodiscard]] Desktop AskDesktop();

// Whether a window manager runs on the window's screen (it has said so on the root window). Not
// on X11: true, as a Wayland compositor always is one.
[[nodiscard]] bool HasWindowManager(SDL_Window* window);

// Names the launch the window answers (_NET_STARTUP_ID), so the desktop's launch feedback ends
// when it maps; call it before the window is shown.
void SetStartupId(SDL_Window* window, const std::string& id);

}  // namespace SdlWindowX11

}  // namespace bt
