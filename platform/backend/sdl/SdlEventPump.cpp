/*
 * Drains SDL's event queue on each Poll and splits it two ways: quit, pause and resume go back to
 * the caller in an AppEvents, while pointer, wheel and key input goes straight into the global
 * Input state. Positions are scaled to output pixels on the way, using the window's current sizes.
 * State that must outlast one poll is kept in members: whether the app is in the background, which
 * finger acts as the pointer, and whether the window was exposed or resized.
 */
#include "platform/backend/sdl/SdlEventPump.h"

#include <SDL.h>

#include <optional>

#include "platform/backend/sdl/SdlWindow.h"
#include "platform/input/Input.h"

namespace bt {

namespace {
std::optional<Key> GameKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_F11:
            return Key::F11;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

bool IsEnter(SDL_Keycode code) {
    return code == SDLK_RETURN || code == SDLK_KP_ENTER;
}
}  // namespace

AppEvents SdlEventPump::Poll() {
    AppEvents events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, events);
    return events;
}

// Minimising a window can bring a focus loss as well; the flag lets only the first of the two
// report a pause.
void SdlEventPump::Background(AppEvents& events) {
    if (background_) return;
    background_ = true;
    // Back and forth again within one poll: the app never saw it come back, so it stays paused.
    events.resume = false;
    events.pause = true;
}

// Leaves a pause from the same poll set, so losing and regaining focus within one poll returns
// both flags. Both set therefore means pause first, then resume.
void SdlEventPump::Foreground(AppEvents& events) {
    if (!background_) return;
    background_ = false;
    events.resume = true;
}

// SDL gives finger positions as fractions of the window: x = 0.5 on an output 1280 pixels wide
// becomes 640.
Vec2 SdlEventPump::FingerToOutput(float x, float y) const {
    Vec2 out = window_.OutputSize();
    return {x * out.x, y * out.y};
}

// Mouse positions come in window units, which differ from output pixels on a high-DPI display: x =
// 100 in a window 800 wide with a 1600 pixel output becomes 200.
Vec2 SdlEventPump::WindowToOutput(float x, float y) const {
    Vec2 win = window_.WindowSize();
    Vec2 out = window_.OutputSize();
    // A window without a size would mean dividing by zero, so the position passes through
    // unscaled.
    if (win.x <= 0 || win.y <= 0) return {x, y};
    return {x * out.x / win.x, y * out.y / win.y};
}

void SdlEventPump::Handle(const SDL_Event& e, AppEvents& events) {
    switch (e.type) {
        case SDL_QUIT:
            events.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    Background(events);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    Foreground(events);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    events.quit = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Stays set beyond this poll until taken; SdlBackend then invalidates its
                    // frame filter.
                    exposed_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive again as finger events; taking both would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::PointerDown(WindowToOutput(e.button.x, e.button.y));
            else
                Input::PointerUp(WindowToOutput(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::PointerMove(WindowToOutput(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // Added up, as one poll may bring several wheel events; preciseY keeps fractions of a
            // notch.
            if (e.wheel.which != SDL_TOUCH_MOUSEID) Input::state().wheel += e.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
            // The first finger down is the pointer until it lifts; other fingers are ignored
            // meanwhile.
            if (fingerDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            Input::PointerDown(FingerToOutput(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                Input::PointerMove(FingerToOutput(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            Input::PointerUp(FingerToOutput(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN: {
            // A held key reaches Input as a single press.
            if (e.key.repeat) break;
            SDL_Keycode code = e.key.keysym.sym;
            bool altEnter = IsEnter(code) && (e.key.keysym.mod & KMOD_ALT);
            // F11 also goes on to Input as a key, unlike Alt+Enter.
            if (code == SDLK_F11 || altEnter) window_.ToggleFullscreen();
            // Alt+Enter is the window's; a bare Enter would also confirm whatever has focus.
            if (altEnter) break;
            if (auto key = GameKey(code)) Input::KeyDown(*key);
            break;
        }
        case SDL_KEYUP:
            if (auto key = GameKey(e.key.keysym.sym)) Input::KeyUp(*key);
            break;
        default:
            break;
    }
}

}  // namespace bt
