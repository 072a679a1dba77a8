#pragma once

#include <memory>

#include "platform/core/Backend.h"

namespace bt {

// A backend that also reports a quit once QuitSignals has caught SIGINT or SIGTERM, so a signal
// ends the run through the app's quit notification, on the frame thread, even while the app is
// in the background. Everything else is the wrapped backend's.
class SignalQuitBackend : public Backend {
  public:
    explicit SignalQuitBackend(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

    [[nodiscard]] bool headless() const override { return backend_->headless(); }
    void Attach(Engine& engine) override { backend_->Attach(engine); }
    AppEvents PollEvents() override;
    RenderDevice& renderer() override { return backend_->renderer(); }
    AudioDevice& audio() override { return backend_->audio(); }
    [[nodiscard]] double Seconds() const override { return backend_->Seconds(); }
    void PaceFrame(double frameStartSeconds, int targetFps) override {
        backend_->PaceFrame(frameStartSeconds, targetFps);
    }

  private:
    std::unique_ptr<Backend> backend_;
};

}  // namespace bt
