#pragma once

#include "platform/tween/TweenHandle.h"

namespace bt {

class Graphic;
class Image;

// Tweens of UI graphics, bound to the graphic itself: they die quietly with it. Each starts from
// the value the property has when the tween first plays.

// The graphic's own alpha (an Image's or a Text's), 0..1.
TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration);
// A Filled image's fill amount, 0..1.
TweenHandle DOFillAmount(Image& image, float end, float duration);

}  // namespace bt
