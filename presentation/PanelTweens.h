#pragma once

#include "platform/tween/TweenHandle.h"

namespace bt {

class GameObject;
class Image;

// Prepared panel animations: made once, paused, kept after they finish and run on
// unscaled time, so every open or close replays them from the start, also while game time
// stands still.
namespace PanelTweens {
// The backdrop fading in to its dimming alpha.
[[nodiscard]] TweenHandle BackdropOpen(Image& backdrop);
// The backdrop fading out, then hidden.
[[nodiscard]] TweenHandle BackdropClose(Image& backdrop);
// The panel growing to full size with a little overshoot.
[[nodiscard]] TweenHandle Opening(GameObject& target);
// The panel shrinking away, then hidden.
[[nodiscard]] TweenHandle Closing(GameObject& target);
}  // namespace PanelTweens

}  // namespace bt
