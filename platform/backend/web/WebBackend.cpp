#include "platform/backend/web/WebBackend.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/backend/FrameParts.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Engine.h"
#include "platform/render/StillFrameFilter.h"

namespace bt {

namespace {
constexpr const char* kAssetDir = "/assets";

struct Viewport {
    int w = 0;
    int h = 0;
};

// The page's layout viewport in CSS pixels: the canvas fills all of it, and the game letterboxes
// itself inside (a 3:4 frame of the full height on wide screens, the background carried on).
Viewport PageViewport() {
    double w = 0;
    double h = 0;
    emscripten_get_element_css_size("#stage", &w, &h);
    return {std::max(1, static_cast<int>(std::lround(w))),
            std::max(1, static_cast<int>(std::lround(h)))};
}

// A page that loses focus is still in view and plays on; being hidden is what backgrounds it,
// and that is followed outside SDL (see WebBackend::PollEvents).
int DropFocusEvents(void*, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT) return 1;
    switch (e->window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return 0;
        default:
            return 1;
    }
}

// The pause must reach the game while the page is going away: a hidden page gets no more
// animation frames, so waiting for the next frame would deliver it only on return.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (Engine::HasCurrent()) Engine::Current().NotifyPause(e->hidden != 0);
    return EM_FALSE;
}
}  // namespace

WebBackend::WebBackend() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    SDL_SetEventFilter(DropFocusEvents, nullptr);
    // The page's own keys (reload, zoom, tab switching) keep working: only the game's are taken.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    fonts_ = std::make_unique<SdlFontLibrary>();
    SdlOptions options;
    Viewport view = PageViewport();
    options.width = view.w;
    options.height = view.h;
    options.assetDir = kAssetDir;
    window_ = std::make_unique<SdlWindow>(options);
    window_->OpenRenderer();
    audio_ = std::make_unique<SdlAudioDevice>(kAssetDir);
    events_ = std::make_unique<SdlEventPump>(*window_);
    renderer_ = std::make_unique<SdlRenderDevice>(*window_, kAssetDir, *fonts_);
    frames_ = std::make_unique<StillFrameFilter>(*renderer_);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
}

WebBackend::~WebBackend() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    frames_.reset();
    renderer_.reset();
    events_.reset();
    audio_.reset();
    window_.reset();
    fonts_.reset();
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_Quit();
}

void WebBackend::Attach(Engine& engine) {
    AttachFrameParts(engine);
}

void WebBackend::FollowViewport() {
    Viewport view = PageViewport();
    Vec2 size = window_->WindowSize();
    if (view.w == static_cast<int>(size.x) && view.h == static_cast<int>(size.y)) return;
    // SDL gives the canvas the window's size times the device pixel ratio, in drawable pixels.
    SDL_SetWindowSize(window_->window(), view.w, view.h);
    frames_->Invalidate();
}

AppEvents WebBackend::PollEvents() {
    FollowViewport();
    AppEvents events = events_->Poll();
    if (events_->TakeExposed()) frames_->Invalidate();
    return events;
}

RenderDevice& WebBackend::renderer() {
    return *frames_;
}

AudioDevice& WebBackend::audio() {
    return *audio_;
}

double WebBackend::Seconds() const {
    return emscripten_get_now() / 1000.0;
}

}  // namespace bt
