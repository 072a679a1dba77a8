#pragma once

#include "platform/core/Vec.h"

namespace bt {

class GameObject;

// Moving UI objects of the town from one parent's space to another's by way of the canvas:
// canvas units, origin at the bottom left of the screen's frame, y up.

// Where the pivot of `object` (a UI object) lies on the canvas.
[[nodiscard]] Vec2 CanvasPointOf(const GameObject& object);
// The anchored position that would put the pivot of `object` at `canvasPoint`, under its
// present parent.
[[nodiscard]] Vec2 AnchoredPositionAt(const GameObject& object, Vec2 canvasPoint);

}  // namespace bt
