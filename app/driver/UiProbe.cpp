#include "app/driver/UiProbe.h"

#include "platform/core/GameObject.h"

namespace bt::UiProbe {

std::optional<std::string> LabelText(const GameObject&) {
    return std::nullopt;
}
bool HasButton(const GameObject&) {
    return false;
}
bool Interactable(const GameObject&) {
    return false;
}
void Press(GameObject&) {}
Vec2 ScreenCenter(const GameObject&) {
    return {};
}
Vec2 WorldToScreen(Vec2 world) {
    return world;
}

}  // namespace bt::UiProbe
