#pragma once

#include "platform/core/Transform.h"
#include "platform/core/Vec.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

// Tweens of a Transform, bound to its game object. Each starts from the value the property has
// when the tween first plays.

// World position, through the parent chain.
TweenHandle DOMove(Transform& transform, Vec3 end, float duration);
TweenHandle DOLocalMove(Transform& transform, Vec3 end, float duration);
// One axis of the local position; the other axes stay free for other tweens or code.
TweenHandle DOLocalMoveX(Transform& transform, float end, float duration);
TweenHandle DOLocalMoveY(Transform& transform, float end, float duration);
// Rotation about the view axis in degrees, taken literally: 0 to 360 is a full turn.
TweenHandle DOLocalRotate(Transform& transform, float endDegrees, float duration);
TweenHandle DOScale(Transform& transform, Vec3 end, float duration);
// The same scale on all three axes.
TweenHandle DOScale(Transform& transform, float end, float duration);

}  // namespace bt
