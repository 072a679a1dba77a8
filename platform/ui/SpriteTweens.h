#pragma once

#include "platform/tween/TweenHandle.h"

namespace bt {

class SpriteRenderer;

// Tweens of world sprites, bound to the sprite itself: they die quietly with it. Each starts from
// the value the property has when the tween first plays.

// The sprite's alpha, 0..1.
TweenHandle DOFade(SpriteRenderer& sprite, float endAlpha, float duration);

}  // namespace bt
