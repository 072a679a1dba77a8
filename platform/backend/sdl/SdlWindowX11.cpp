/*
 * Asks the X server about the desktop and marks the game's window, through Xlib functions looked
 * up at run time. AskDesktop works before a window exists, so it opens and closes its own
 * connection; HasWindowManager and SetStartupId borrow SDL's connection through OnX11 and must not
 * close it. Library fills the shared function table once, and both manager questions end in
 * ManagerRuns. Where X11 or Xlib is not available, callers get the defaults of Desktop, true, or
 * no action.
 */
#include "platform/backend/sdl/SdlWindowX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>
#include <type_traits>

namespace bt::SdlWindowX11 {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The few Xlib calls used, looked up in the library SDL loaded.
struct Xlib {
    decltype(&XResourceManagerString) resourceManagerString = nullptr;
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XChangeProperty) changeProperty = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XOpenDisplay) openDisplay = nullptr;
    decltype(&XCloseDisplay) closeDisplay = nullptr;
    bool ok = false;
};

// The table is built on the first call and kept. The library is not unloaded, because the pointers
// lead into it.
const Xlib& Library() {
    static const Xlib lib = [] {
        Xlib x;
        void* so = SDL_LoadObject("libX11.so.6");
        if (!so) return x;
        auto get = [so](auto& fn, const char* name) {
            fn =
                reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(so, name));
            return fn != nullptr;
        };
        // The chain stops at the first name not found, so ok means all the pointers are set; check
        // it before calling through one.
        x.ok = get(x.resourceManagerString, "XResourceManagerString") &&
               get(x.internAtom, "XInternAtom") && get(x.getWindowProperty, "XGetWindowProperty") &&
               get(x.changeProperty, "XChangeProperty") && get(x.free, "XFree") &&
               get(x.openDisplay, "XOpenDisplay") && get(x.closeDisplay, "XCloseDisplay");
        return x;
    }();
    return lib;
}

// The window's X display and window, when it is on X11 and Xlib could be reached.
bool OnX11(SDL_Window* window, Display*& display, Window& xwindow) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which struct layout the caller has, so it must be filled in
    // before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !Library().ok)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
}
#endif

}  // namespace

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
// Needs an open display and Library().ok, which both callers have checked.
bool ManagerRuns(Display* display) {
    const Xlib& x = Library();
    // A running manager keeps this atom and property on the root window (EWMH).
    Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // With True the atom is looked up but not created, so None means that no client has used the
    // name on this server.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = x.getWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                           XA_WINDOW, &type, &format, &count, &left, &data);
    if (data) x.free(data);
    // Success alone is not enough: Xlib also reports it for a property that is absent or of
    // another type, with no items returned.
    return status == Success && type == XA_WINDOW && count == 1;
}
}  // namespace
#endif

Desktop AskDesktop() {
    Desktop desktop;
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11" || !Library().ok) return desktop;
    const Xlib& x = Library();
    Display* display = x.openDisplay(nullptr);
    if (!display) return desktop;
    desktop.x11 = true;
    // The text belongs to the display connection, so it is copied before closeDisplay frees it.
    if (const char* text = x.resourceManagerString(display)) desktop.resources = text;
    desktop.windowManager = ManagerRuns(display);
    x.closeDisplay(display);
#endif
    return desktop;
}

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    Window xwindow = 0;
    return !OnX11(window, display, xwindow) || ManagerRuns(display);
#else
    (void)window;
    return true;
#endif
}

void SetStartupId(SDL_Window* window, const std::string& id) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    Window xwindow = 0;
    if (id.empty() || !OnX11(window, display, xwindow)) return;
    const Xlib& x = Library();
    Atom name = x.internAtom(display, "_NET_STARTUP_ID", False);
    Atom utf8 = x.internAtom(display, "UTF8_STRING", False);
    // Format 8 makes the length a count of bytes, so the terminating null is not sent.
    x.changeProperty(display, xwindow, name, utf8, 8, PropModeReplace,
                     reinterpret_cast<const unsigned char*>(id.data()),
                     static_cast<int>(id.size()));
#else
    (void)window;
    (void)id;
#endif
}

}  // namespace bt::SdlWindowX11
