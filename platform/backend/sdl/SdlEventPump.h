#pragma once

#include <utility>

#include <cstdint>

#include "platform/core/Backend.h"
#include "platform/core/Vec.h"

union SDL_Event;

namespace bt {

class SdlWindow;

// Turns SDL events into Input state (mouse or first finger as the pointer, the game's keys) and
// app notifications (focus and minimising as background, closing as quit).
class SdlEventPump {
  public:
    explicit SdlEventPump(SdlWindow& window) : window_(window) {}

    // Drains the queue. F11 and Alt+Enter also toggle fullscreen here.
    AppEvents Poll();
    // Whether the window was uncovered or resized since the last call: what is on it must be
    // drawn again even if nothing moved.
    [[nodiscard]] bool TakeExposed() { return std::exchange(exposed_, false); }

  private:
    void Handle(const SDL_Event& e, AppEvents& events);
    void Background(AppEvents& events);
    void Foreground(AppEvents& events);
    [[nodiscard]] Vec2 WindowToOutput(float x, float y) const;
    // Touch positions come normalized to 0..1 over the window.
    [[nodiscard]] Vec2 FingerToOutput(float x, float y) const;

    SdlWindow& window_;
    bool background_ = false;
    bool fingerDown_ = false;
    bool exposed_ = false;
    int64_t finger_ = 0;
};

}  // namespace bt
