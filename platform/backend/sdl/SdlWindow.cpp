#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlWindowSize.h"
#include "platform/backend/sdl/SdlWindowX11.h"

namespace bt {

namespace {
constexpr const char* kTitle = "Brick Town";
constexpr Uint64 kFrameWait = 250;  // the longest wait for a window manager's frame, milliseconds
// The window when the screen cannot tell its usable area.
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

SDL_Rect UsableArea(int display) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0) return {0, 0, 0, 0};
    return usable;
}
}  // namespace

void SdlWindow::PlanSize(SdlOptions& options) {
    if (options.width > 0 && options.height > 0) return;
    options.width = kDefaultWidth;
    options.height = kDefaultHeight;
    const SDL_Rect usable = UsableArea(0);
    if (usable.w <= 0 || usable.h <= 0) return;
    const SdlWindowX11::Desktop desktop = SdlWindowX11::AskDesktop();
    // Elsewhere (Wayland) the compositor scales the window's points itself.
    const float scale =
        desktop.x11 ? SdlWindowSize::DesktopScale(std::getenv("GDK_SCALE"), desktop.resources) : 1;
    const RectI fit =
        SdlWindowSize::Fit({usable.x, usable.y, usable.w, usable.h}, scale, desktop.windowManager);
    options.width = fit.w;
    options.height = fit.h;
    options.x = fit.x;
    options.y = fit.y;
    options.fitScreen = true;
}

SdlWindow::SdlWindow(const SdlOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver turns SDL's command batching off unless it is asked for: without it every
    // sprite is its own GL draw with its own state changes.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Sprites are rasterized close to their drawn size, so the small remaining scale is smoothed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SdlOptions planned = options;
    PlanSize(planned);
    const int w = planned.width;
    const int h = planned.height;
    // Centred in the usable area, not over the panels as SDL would centre it.
    const int x = planned.fitScreen ? planned.x : SDL_WINDOWPOS_CENTERED;
    const int y = planned.fitScreen ? planned.y : SDL_WINDOWPOS_CENTERED;
    // Hidden until it has its size, place and launch id, so the screen never shows it otherwise.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // Asking for GL up front spares the renderer from recreating the window to get it.
    window_ = SDL_CreateWindow(kTitle, x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (!window_) window_ = SDL_CreateWindow(kTitle, x, y, w, h, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The title bar and task switcher show the game's icon; without the file they keep SDL's.
    const std::string icon = options.assetDir + "/icon/" + BT_APP_ID + "-128.png";
    if (SurfacePtr image{IMG_Load(icon.c_str())}) SDL_SetWindowIcon(window_, image.get());
    AnswerLaunch();
    if (options.fullscreen) EnterFullscreen();
    SDL_ShowWindow(window_);
}

void SdlWindow::AnswerLaunch() {
    // The launcher names its launch in the environment; a game started from this one is a launch
    // of its own, so the name is not handed on.
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    if (!id || !*id) return;
    SdlWindowX11::SetStartupId(window_, id);
    unsetenv("DESKTOP_STARTUP_ID");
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
    // A window manager is asked for fullscreen, so it takes its frame and panels away itself.
    managed_ = SdlWindowX11::HasWindowManager(window_) &&
               SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    if (!managed_) {
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    }
    fullscreen_ = true;
}

void SdlWindow::LeaveFullscreen() {
    if (managed_)
        SDL_SetWindowFullscreen(window_, 0);
    else
        SDL_SetWindowBordered(window_, SDL_TRUE);
    WaitForFrame();
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    fullscreen_ = false;
    managed_ = false;
}

void SdlWindow::WaitForFrame() const {
    // A window manager frames the window again a moment after it gets its border back (or its
    // fullscreen taken away); placed before SDL has heard of that frame, the window would come
    // back lower by its title bar.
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
