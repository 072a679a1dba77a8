#pragma once

namespace bt {

class RenderDevice;
class AudioDevice;
class Engine;

// What happened to the app since the last frame, as the phone would tell it.
struct AppEvents {
    bool pause = false;
    bool resume = false;
    bool quit = false;
};

// A window-and-devices provider: the SDL one for the desktop build, a headless one for tests.
class Backend {
  public:
    virtual ~Backend() = default;
    [[nodiscard]] virtual bool headless() const = 0;
    // Gives the engine the parts its frames need on this side of it (the input state, the
    // drawing, the devices' hand-over between scenes); called once, by the engine it is given to.
    virtual void Attach(Engine& engine) = 0;
    // Turns pending events into Input state and app notifications.
    virtual AppEvents PollEvents() = 0;
    virtual RenderDevice& renderer() = 0;
    virtual AudioDevice& audio() = 0;
    // Seconds on a monotonic clock, for frame timing.
    [[nodiscard]] virtual double Seconds() const = 0;
    // Sleeps or waits for vsync so that frames are paced to about the target rate.
    virtual void PaceFrame(double frameStartSeconds, int targetFps) = 0;
};

}  // namespace bt
