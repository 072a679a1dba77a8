/*
 * Starts one endless linear tween in which each incremental loop adds another 180 degrees instead
 * of jumping back.
 */
#include "level/FailWait.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace bt {

void FailWait::Start() {
    Transform& t = transform();
    DOLocalRotate(t, t.localRotation() + 180, sheep)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetAutoKill(false)
        .SetUpdate(true);
}

}  // namespace bt
