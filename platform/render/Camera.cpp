/*
 * Maps between world units and screen pixels around the middle of the screen frame, and keeps a
 * list of constructed cameras from which main() picks. Both mappings flip y and share
 * pixelsPerUnit(), so they undo each other while that scale is above zero.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace bt {

namespace {
Vec2 FrameCentre() {
    RectI f = Screen::frame();
    return {static_cast<float>(f.x) + static_cast<float>(f.w) / 2,
            static_cast<float>(f.y) + static_cast<float>(f.h) / 2};
}
}  // namespace

Camera::Camera() {
    Live().push_back(this);
}

Camera::~Camera() {
    std::erase(Live(), this);
}

std::vector<Camera*>& Camera::Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera* Camera::main() {
    for (Camera* c : Live())
        if (c->isActiveAndEnabled() && !c->gameObject().isDestroyed()) return c;
    return nullptr;
}

float Camera::pixelsPerUnit() const {
    // With a frame 1000 pixels high and orthographicSize 5 this gives 100 pixels per unit.
    return orthographicSize > 0 ? Screen::height() / (2 * orthographicSize) : 0;
}

float Camera::aspect() const {
    float h = Screen::height();
    return h > 0 ? Screen::width() / h : 0;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPx) const {
    float ppu = pixelsPerUnit();
    // Without a usable scale the division below would fail, so the camera's own position is the
    // answer.
    if (ppu <= 0) return transform().position().xy();
    Vec2 centre = transform().position().xy();
    Vec2 middle = FrameCentre();
    return {centre.x + (screenPx.x - middle.x) / ppu, centre.y - (screenPx.y - middle.y) / ppu};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    float ppu = pixelsPerUnit();
    Vec2 d = world - transform().position().xy();
    Vec2 middle = FrameCentre();
    return {middle.x + d.x * ppu, middle.y - d.y * ppu};
}

}  // namespace bt
