#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Vec.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

// Makes tweens and hands them to the running engine's TweenManager. Every tween is bound to a
// target object (a GameObject or a Component) and dies quietly when that object goes. A new
// tween plays at once with the OutQuad ease; chain Pause() to create it paused.
class Tween {
  public:
    Tween() = delete;

    // Animates a value of `target` from what getter() returns when the tween first plays to
    // `end` over `duration` seconds. getter and setter may touch the target freely: they are
    // never called once it is gone. The UI toolkit builds its fades and fills on these.
    static TweenHandle To(Object& target, std::function<float()> getter,
                          std::function<void(float)> setter, float end, float duration);
    static TweenHandle To(Object& target, std::function<Vec3()> getter,
                          std::function<void(Vec3)> setter, Vec3 end, float duration);

    // An empty timeline bound to `target`; fill it with Append / AppendInterval / AppendCallback.
    static TweenHandle Sequence(Object& target);

    // Kills the tweens and sequences bound to `target` (not the tweens of it nested in sequences
    // bound to something else); with complete they jump to their end first. Returns how many.
    static int KillTweensOf(const Object& target, bool complete = false);
};

}  // namespace bt
