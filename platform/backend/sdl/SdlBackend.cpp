#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdio>

#include "platform/backend/FrameParts.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/backend/sdl/SdlRenderThread.h"
#include "platform/backend/sdl/SdlThreadedDevice.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/render/StillFrameFilter.h"

namespace bt {

SdlBackend::SdlBackend(SdlOptions options) {
    SdlWindow::PlanSize(options);
    // The fonts open while the window and its GL context come up, which takes far longer.
    fonts_ = std::make_unique<SdlFontLibrary>();
    fonts_->OpenInBackground();
    // So does the first frame's background, at the size the window asks for: a fullscreen
    // window's size is known only once it is up.
    std::future<SdlSpriteCache::Prepared> firstArt;
    if (!options.firstArt.empty() && !options.fullscreen)
        firstArt = std::async(std::launch::async, SdlSpriteCache::Prepare, options.assetDir,
                              options.firstArt, options.width, options.height);
    window_ = std::make_unique<SdlWindow>(options);
    // The renderer is made here, with the window: its GL context comes up several milliseconds
    // sooner than on a thread that has just started. From then on the context, and with it every
    // texture, belongs to the render thread.
    window_->OpenRenderer();
    window_->LetGoOfContext();
    audio_ = std::make_unique<SdlAudioDevice>(options.assetDir);
    events_ = std::make_unique<SdlEventPump>(*window_);
    render_ = std::make_unique<SdlRenderThread>();
    render_->Call([&] {
        renderer_ = std::make_unique<SdlRenderDevice>(*window_, options.assetDir, *fonts_);
        if (firstArt.valid())
            renderer_->AdoptFirstArt(options.firstArt, options.width, options.height,
                                     std::move(firstArt));
    });
    frames_ = std::make_unique<StillFrameFilter>(*renderer_);
    device_ = std::make_unique<SdlThreadedDevice>(
        *frames_, *render_, pacer_, [this](double due) { renderer_->PresentAt(due); });
}

SdlBackend::~SdlBackend() {
    device_.reset();
    events_.reset();
    // The frame in hand is shown first; an error it met has nowhere left to go.
    try {
        render_->Wait();
    } catch (...) {
        std::fputs("the last frame could not be drawn\n", stderr);
    }
    frames_.reset();
    render_->Call([this] {
        renderer_.reset();
        window_->CloseRenderer();
    });
    render_.reset();
    audio_.reset();
    fonts_.reset();
    window_.reset();
}

void SdlBackend::Attach(Engine& engine) {
    AttachFrameParts(engine);
}

AppEvents SdlBackend::PollEvents() {
    // The frame handed to the render thread is drawn before anything else is touched: SDL's
    // renderer follows the window's size as its events are pumped.
    render_->Wait();
    // The sound device takes long to open: it opens in the background once the first frame is
    // on screen. Its libraries load under the loader's lock, and before that frame it would hold
    // up every thread the game starts and the code the GL driver builds for its first draws.
    if (!audioOpening_ && frames_->drawnFrames() > 0) {
        audioOpening_ = true;
        audio_->OpenInBackground();
    }
    AppEvents events = events_->Poll();
    if (events_->TakeExposed()) {
        frames_->Invalidate();
        renderer_->Invalidate();
    }
    return events;
}

RenderDevice& SdlBackend::renderer() {
    return *device_;
}

AudioDevice& SdlBackend::audio() {
    return *audio_;
}

double SdlBackend::Seconds() const {
    return SdlSeconds();
}

void SdlBackend::PaceFrame(double frameStartSeconds, int targetFps) {
    pacer_.Pace(frameStartSeconds, targetFps);
}

}  // namespace bt
