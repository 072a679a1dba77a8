#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "platform/backend/sdl/SdlHandles.h"

namespace bt {

namespace {
constexpr const char* kTitle = "Brick Town";
constexpr Uint64 kFrameWait = 250;  // the longest wait for a window manager's frame, milliseconds
}  // namespace

SdlWindow::SdlWindow(const SdlOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver turns SDL's command batching off unless it is asked for: without it every
    // sprite is its own GL draw with its own state changes.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Sprites are rasterized close to their drawn size, so the small remaining scale is smoothed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Hidden until it has its size, so a fullscreen start does not flash the window first.
    if (options.fullscreen) flags |= SDL_WINDOW_HIDDEN;
    // Asking for GL up front spares the renderer from recreating the window to get it.
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags | SDL_WINDOW_OPENGL);
    if (!window_)
        window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The title bar and task switcher show the game's icon; without the file they keep SDL's.
    const std::string icon = options.assetDir + "/icon/" + BT_APP_ID + "-128.png";
    if (SurfacePtr image{IMG_Load(icon.c_str())}) SDL_SetWindowIcon(window_, image.get());
    if (options.fullscreen) {
        EnterFullscreen();
        SDL_ShowWindow(window_);
    }
}

void SdlWindow::OpenRenderer() {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_)
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlWindow::LetGoOfContext() {
    // The software renderer has none.
    if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(window_, nullptr);
}

void SdlWindow::CloseRenderer() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

SdlWindow::~SdlWindow() {
    CloseRenderer();
    SDL_DestroyWindow(window_);
}

void SdlWindow::ToggleFullscreen() {
    if (fullscreen_)
        LeaveFullscreen();
    else
        EnterFullscreen();
}

void SdlWindow::EnterFullscreen() {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_GetWindowBordersSize(window_, &frameTop_, &frameLeft_, nullptr, nullptr);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    fullscreen_ = true;
}

void SdlWindow::LeaveFullscreen() {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    WaitForFrame();
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    fullscreen_ = false;
}

void SdlWindow::WaitForFrame() const {
    // A window manager frames the window again a moment after it gets its border back; placed
    // before SDL has heard of that frame, the window would come back lower by its title bar.
    Uint64 until = SDL_GetTicks64() + kFrameWait;
    int top = 0;
    int left = 0;
    do {
        SDL_PumpEvents();
        SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
        if (top == frameTop_ && left == frameLeft_) return;
        SDL_Delay(5);
    } while (SDL_GetTicks64() < until);
}

Vec2 SdlWindow::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::WindowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace bt
