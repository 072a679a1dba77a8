#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include "platform/backend/FrameParts.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/render/StillFrameFilter.h"

namespace bt {

SdlBackend::SdlBackend(SdlOptions options) {
    // The fonts open while the window and its GL context come up, which takes far longer.
    fonts_ = std::make_unique<SdlFontLibrary>();
    fonts_->OpenInBackground();
    window_ = std::make_unique<SdlWindow>(options);
    renderer_ = std::make_unique<SdlRenderDevice>(*window_, options.assetDir, *fonts_);
    frames_ = std::make_unique<StillFrameFilter>(*renderer_);
    audio_ = std::make_unique<SdlAudioDevice>(options.assetDir);
    // The sound device takes long to open: let it, while the first frames are built and drawn.
    audio_->OpenInBackground();
    events_ = std::make_unique<SdlEventPump>(*window_);
}

SdlBackend::~SdlBackend() {
    events_.reset();
    frames_.reset();
    audio_.reset();
    renderer_.reset();
    fonts_.reset();
    window_.reset();
}

void SdlBackend::Attach(Engine& engine) {
    AttachFrameParts(engine);
}

AppEvents SdlBackend::PollEvents() {
    AppEvents events = events_->Poll();
    if (events_->TakeExposed()) frames_->Invalidate();
    return events;
}

RenderDevice& SdlBackend::renderer() {
    return *frames_;
}

AudioDevice& SdlBackend::audio() {
    return *audio_;
}

double SdlBackend::Seconds() const {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void SdlBackend::PaceFrame(double frameStartSeconds, int targetFps) {
    if (targetFps <= 0) return;
    double left = frameStartSeconds + 1.0 / targetFps - Seconds();
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace bt
