#pragma once

#include <optional>
#include <string>

#include "platform/core/Vec.h"

namespace bt {

class GameObject;

// What the driver reads of and does to UI and world objects.
namespace UiProbe {
// The text the object's label shows, if it has one.
[[nodiscard]] std::optional<std::string> LabelText(const GameObject& object);
[[nodiscard]] bool HasButton(const GameObject& object);
[[nodiscard]] bool Interactable(const GameObject& object);
// Presses the object's button as a finger would (nothing happens when it is not interactable).
void Press(GameObject& object);
// Centre of the object on screen, in pixels: UI through its canvas, world through the camera.
[[nodiscard]] Vec2 ScreenCenter(const GameObject& object);
// A world point of the main camera in screen pixels (of a level-like camera in a scene without).
[[nodiscard]] Vec2 WorldToScreen(Vec2 world);
// The other way round.
[[nodiscard]] Vec2 ScreenToWorld(Vec2 pixel);
// Whether a point is a pixel of the screen (edges included): the only places a finger touches.
[[nodiscard]] bool OnScreen(Vec2 pixel);
}  // namespace UiProbe

}  // namespace bt
