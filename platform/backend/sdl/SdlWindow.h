#pragma once

#include "platform/backend/sdl/SdlOptions.h"
#include "platform/core/Vec.h"

struct SDL_Window;
struct SDL_Renderer;

namespace bt {

// The game's one window and its SDL renderer: OpenGL when it can be had, software otherwise.
class SdlWindow {
  public:
    // Throws std::runtime_error when neither the window nor a renderer can be created.
    explicit SdlWindow(const SdlOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    [[nodiscard]] bool accelerated() const;

    // Between desktop fullscreen and the window it was.
    void ToggleFullscreen();
    // Drawable pixels; differs from the window size on high-DPI screens.
    [[nodiscard]] Vec2 OutputSize() const;
    // Screen points, the units of mouse events.
    [[nodiscard]] Vec2 WindowSize() const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace bt
