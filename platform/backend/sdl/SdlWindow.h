#pragma once

#include "platform/backend/sdl/SdlOptions.h"
#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace bt {

// The game's one window and its SDL renderer: OpenGL when it can be had, software otherwise.
// With no size asked for, the window is the largest portrait one that fits the display's usable
// area at the desktop's scale. Fullscreen is SDL's desktop fullscreen, granted by the window
// manager; with no window manager to grant it, SDL would take the display's size for the
// window's while the window keeps its own, and the picture would come out enlarged and cropped,
// so there the window is made borderless over its whole display instead: a size we set ourselves
// is the size the window really gets, and the renderer's output size follows it.
class SdlWindow {
  public:
    // Fills in a size left at 0, and the place: the largest portrait window the display's usable
    // area holds at the desktop's scale, with room for a frame when a window manager runs. Call
    // it with SDL's video running.
    static void PlanSize(SdlOptions& options);
    // Throws std::runtime_error when the window cannot be opened.
    explicit SdlWindow(const SdlOptions& options);
    // Closes the renderer too, if it is still open.
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

    // Throws std::runtime_error when no renderer can be created. Its GL context is current on the
    // calling thread until LetGoOfContext; then SDL makes it current on the first thread that
    // draws with it, and every later call into the renderer, CloseRenderer included, must come
    // from that thread.
    void OpenRenderer();
    void LetGoOfContext();
    void CloseRenderer();

    // Between fullscreen and the window it was, in size and place.
    void ToggleFullscreen();
    // Drawable pixels; differs from the window size on high-DPI screens.
    [[nodiscard]] Vec2 OutputSize() const;
    // Screen points, the units of mouse events.
    [[nodiscard]] Vec2 WindowSize() const;

  private:
    void AnswerLaunch();
    void EnterFullscreen();
    void LeaveFullscreen();
    void WaitForFrame() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    bool managed_ = false;  // the window manager's fullscreen, not our borderless window
    RectI windowed_;        // where the window was before it went fullscreen, screen points
    int frameTop_ = 0;      // the window manager's frame around it then (none: 0)
    int frameLeft_ = 0;
};

}  // namespace bt
