#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/backend/sdl/SdlVideoDriver.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/render/StillFrameFilter.h"

namespace bt {

namespace {
// With no GPU driver, software GL shares each frame out to one thread per core and wakes them all
// for every frame. A frame of this game is a phone-sized screen of flat sprites: past a few
// threads the wake-ups cost more CPU (so battery and fan noise) than the extra hands save, at the
// same 60 frames a second. Set before SDL loads GL; a player's own setting is kept.
void LimitSoftwareGlThreads() {
    constexpr int kMaxThreads = 4;
    int threads = std::clamp(SDL_GetCPUCount(), 1, kMaxThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// Rasters and the GL driver's textures are large blocks, let go of at every scene change. After
// the first such block is freed glibc raises its threshold for mapping blocks apart, and serves
// the next ones from the heap, where their holes keep resident memory growing level after level.
// A fixed threshold maps each on its own and gives it back whole when it is freed.
void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}
}  // namespace

SdlBackend::SdlBackend(SdlOptions options) {
    LimitSoftwareGlThreads();
    MapLargeBlocksApart();
    SdlVideoDriver::Select();
    // SDL tries only the drivers chosen above, so a failed start means none of them opened.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlNoDisplay(SDL_GetError());
    // The fonts open while the window and its GL context come up, which takes far longer.
    fonts_ = std::make_unique<SdlFontLibrary>();
    fonts_->OpenInBackground();
    try {
        window_ = std::make_unique<SdlWindow>(options);
    } catch (...) {
        fonts_.reset();
        SDL_Quit();
        throw;
    }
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
    SDL_Quit();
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
