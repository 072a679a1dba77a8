#pragma once

#include <memory>

#include "platform/core/Backend.h"

namespace bt {

class SdlWindow;
class SdlRenderDevice;
class SdlAudioDevice;
class SdlEventPump;
class SdlFontLibrary;
class StillFrameFilter;

// The browser page's canvas, renderer, input and sound, over the same SDL parts as the desktop
// build. The page drives the frames (one per animation frame), so there is no pacing and no
// render thread: a frame is drawn on the thread that runs it. The canvas follows the page's
// viewport at its device pixel ratio; the page going hidden is the app's pause, its return the
// resume (a tab losing focus is not: the game stays in view).
class WebBackend : public Backend {
  public:
    // Throws std::runtime_error when the canvas or its WebGL renderer cannot be started.
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    [[nodiscard]] bool headless() const override { return false; }
    void Attach(Engine& engine) override;
    AppEvents PollEvents() override;
    RenderDevice& renderer() override;
    AudioDevice& audio() override;
    [[nodiscard]] double Seconds() const override;
    // The browser paces the frames: nothing to wait for here.
    void PaceFrame(double, int) override {}

  private:
    // Sizes the window to the viewport in CSS pixels when it changed.
    void FollowViewport();

    std::unique_ptr<SdlFontLibrary> fonts_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<SdlEventPump> events_;
    std::unique_ptr<SdlRenderDevice> renderer_;
    std::unique_ptr<StillFrameFilter> frames_;
};

}  // namespace bt
