/*
 * Runs the engine from a script: the caller moves the clock and supplies the events, and the
 * devices behind it neither draw nor sound. App events wait in queued_ until PollEvents hands them
 * out and empties it, while pointer and key calls go straight to Input::Inject and never touch
 * queued_. Time stands still between calls to Advance.
 */
#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Backend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderDevice.h"

namespace bt {

// No window, no audio device: frames are driven by the caller, input is scripted.
class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(Vec2 screenSize = {1080, 1920});
    ~HeadlessBackend() override;
    [[nodiscard]] bool headless() const override { return true; }
    void Attach(Engine& engine) override;
    AppEvents PollEvents() override;
    RenderDevice& renderer() override { return *renderer_; }
    AudioDevice& audio() override { return *audio_; }
    [[nodiscard]] double Seconds() const override { return seconds_; }
    // Returns at once, so scripted frames run as fast as the caller asks for them.
    void PaceFrame(double, int) override {}

    // Scripted app notifications and input, reported by the next PollEvents.
    void QueueAppEvents(AppEvents events) { queued_ = events; }
    void QueuePointerDown(Vec2 screen) { Input::Inject(Input::Injected::PointerDown, screen); }
    void QueuePointerMove(Vec2 screen) { Input::Inject(Input::Injected::PointerMove, screen); }
    void QueuePointerUp(Vec2 screen) { Input::Inject(Input::Injected::PointerUp, screen); }
    void QueueKeyPress(Key key) { Input::Inject(Input::Injected::KeyPress, {}, key); }
    void Advance(double seconds) { seconds_ += seconds; }
    // Casts renderer_ to HeadlessRenderDevice unchecked, so renderer_ must keep holding the type
    // the constructor makes.
    void SetScreenSize(Vec2 size);

  private:
    std::unique_ptr<RenderDevice> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    AppEvents queued_;
    double seconds_ = 0;
};

}  // namespace bt
