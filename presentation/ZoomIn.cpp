/*
 * One endless tween, built in Start from the size and speed set by then.
 */
#include "presentation/ZoomIn.h"

#include "platform/tween/TransformTweens.h"

namespace bt {

void ZoomIn::Start() {
    DOScale(transform(), {size, size, size}, speed)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::PingPong);
}

}  // namespace bt
