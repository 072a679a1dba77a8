#include "platform/render/Screen.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace bt {

RectI Screen::FrameOf(Vec2 surface) {
    int w = static_cast<int>(surface.x);
    int h = static_cast<int>(surface.y);
    if (surface.x <= surface.y * kMaxAspect) return {0, 0, w, h};
    int frameWidth = static_cast<int>(std::floor(surface.y * kMaxAspect));
    // As wide as the surface is odd or even, so the frame's middle is the surface's middle.
    if ((w - frameWidth) % 2 != 0) --frameWidth;
    return {(w - frameWidth) / 2, 0, frameWidth, h};
}

Vec2 Screen::surface() {
    return Engine::HasCurrent() ? Engine::Current().backend().renderer().OutputSize() : Vec2{};
}

RectI Screen::frame() {
    return FrameOf(surface());
}

float Screen::width() {
    return static_cast<float>(frame().w);
}

float Screen::height() {
    return static_cast<float>(frame().h);
}

bool Screen::letterboxed() {
    return static_cast<float>(frame().w) < surface().x;
}

}  // namespace bt
