/*
 * Reads labels and buttons from an object's components and converts points between world units and
 * screen pixels. Both conversions go through the main camera if there is one and otherwise share
 * one fixed view, so each undoes the other there. ScreenCenter builds on the same conversion for
 * objects outside the UI.
 */
#include "app/driver/UiProbe.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bt::UiProbe {

// Text wins over WorldText when an object has both. An empty label still returns a string; nullopt
// means there is no label component.
std::optional<std::string> LabelText(const GameObject& object) {
    if (const auto* label = object.GetComponent<Text>()) return label->text;
    if (const auto* label = object.GetComponent<WorldText>()) return label->text;
    return std::nullopt;
}

bool HasButton(const GameObject& object) {
    return object.GetComponent<Button>() != nullptr;
}

bool Interactable(const GameObject& object) {
    const auto* button = object.GetComponent<Button>();
    return button && button->interactable;
}

void Press(GameObject& object) {
    if (auto* button = object.GetComponent<Button>()) button->Press();
}

namespace {

// A scene without a camera is seen as through the level's: centred, five units up and down.
constexpr float kHalfHeight = 5;  // world units

Vec2 FrameMiddle() {
    const RectI frame = Screen::frame();
    return {static_cast<float>(frame.x) + static_cast<float>(frame.w) / 2,
            static_cast<float>(frame.y) + static_cast<float>(frame.h) / 2};
}

float PixelsPerUnit() {
    // The view spans ten units from bottom to top, so a screen height of 1000 gives 100 pixels a
    // unit.
    return Screen::height() / (2 * kHalfHeight);
}

}  // namespace

Vec2 WorldToScreen(Vec2 world) {
    if (const Camera* camera = Camera::main()) return camera->WorldToScreenPoint(world);
    const Vec2 middle = FrameMiddle();
    // World y grows upwards and pixel y downwards, hence the minus: at 100 pixels a unit with the
    // middle at (300, 500), world (1, 2) lands on (400, 300).
    return {middle.x + world.x * PixelsPerUnit(), middle.y - world.y * PixelsPerUnit()};
}

Vec2 ScreenToWorld(Vec2 pixel) {
    if (const Camera* camera = Camera::main()) return camera->ScreenToWorldPoint(pixel);
    const Vec2 middle = FrameMiddle();
    return {(pixel.x - middle.x) / PixelsPerUnit(), (middle.y - pixel.y) / PixelsPerUnit()};
}

bool OnScreen(Vec2 pixel) {
    // The bounds are those of the whole surface, not of the frame the fallback view is centred on.
    const Vec2 surface = Screen::surface();
    return std::isfinite(pixel.x) && std::isfinite(pixel.y) && pixel.x >= 0 && pixel.y >= 0 &&
           pixel.x <= surface.x && pixel.y <= surface.y;
}

Vec2 ScreenCenter(const GameObject& object) {
    // A RectTransform supplies its own screen centre; any other object's position loses its z and
    // is converted as a world point.
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenCenter();
    return WorldToScreen(object.transform().position().xy());
}

}  // namespace bt::UiProbe
