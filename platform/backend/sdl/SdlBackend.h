#pragma once

#include <memory>

#include "platform/backend/sdl/SdlFramePacer.h"
#include "platform/backend/sdl/SdlInit.h"
#include "platform/backend/sdl/SdlOptions.h"
#include "platform/core/Backend.h"

namespace bt {

class SdlWindow;
class SdlRenderDevice;
class SdlAudioDevice;
class SdlEventPump;
class StillFrameFilter;
class SdlFontLibrary;
class SdlRenderThread;
class SdlThreadedDevice;

// The desktop build's window, renderer, input and sound. Only video and events start with it;
// fonts open in the background at once, sound once the first frame is shown (or at the first
// clip played, if that comes first), sprites at their first draw. Frames are drawn and shown on
// a render thread of their own while the game's thread goes on.
class SdlBackend : public Backend {
  public:
    // Throws SdlNoDisplay when there is no display to open the window on, std::runtime_error
    // when the window or a renderer cannot be started.
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    [[nodiscard]] bool headless() const override { return false; }
    void Attach(Engine& engine) override;
    AppEvents PollEvents() override;
    RenderDevice& renderer() override;
    AudioDevice& audio() override;
    [[nodiscard]] double Seconds() const override;
    // Sleeps until the next frame is due: vsync is off, as a virtual display has no vblank.
    // Frames are due at a steady rate and shown when due (see SdlFramePacer).
    void PaceFrame(double frameStartSeconds, int targetFps) override;

  private:
    SdlInit sdl_;  // first in, last out: everything below needs SDL running
    std::unique_ptr<SdlFontLibrary> fonts_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<SdlEventPump> events_;
    std::unique_ptr<SdlRenderThread> render_;
    std::unique_ptr<SdlRenderDevice> renderer_;  // made, used and destroyed on render_
    std::unique_ptr<StillFrameFilter> frames_;
    std::unique_ptr<SdlThreadedDevice> device_;  // what the game draws through
    SdlFramePacer pacer_;
    bool audioOpening_ = false;
};

}  // namespace bt
