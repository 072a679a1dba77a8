/*
 * Looks up components on an object at each call and keeps nothing, so answers follow the object's
 * present state. A missing component gives an empty or false result, or no action, instead of an
 * error.
 */
#include "app/driver/UiProbe.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bt::UiProbe {

std::optional<std::string> LabelText(const GameObject& object) {
    // A Text wins when the object also has a WorldText.
    if (const auto* label = object.GetComponent<Text>()) return label->text;
    if (const auto* label = object.GetComponent<WorldText>()) return label->text;
    return std::nullopt;
}

bool HasButton(const GameObject& object) {
    return object.GetComponent<Button>() != nullptr;
}

bool Interactable(const GameObject& object) {
    const auto* button = object.GetComponent<Button>();
    // False both for a disabled button and for none; HasButton tells them apart.
    return button && button->interactable;
}

void Press(GameObject& object) {
    if (auto* button = object.GetComponent<Button>()) button->Press();
}

Vec2 WorldToScreen(Vec2 world) {
    const Camera* camera = Camera::main();
    // Without a main camera the world point comes back unconverted.
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vec2 ScreenCenter(const GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenCenter();
    return WorldToScreen(object.transform().position().xy());
}

}  // namespace bt::UiProbe
