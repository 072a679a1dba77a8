#include "presentation/Delay.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace bt {

namespace {
constexpr float kWait = 1;
constexpr float kPopTime = 1.5f;
}  // namespace

// The swell ends 2.5 s after Start: 1 s of waiting plus 1.5 s of scaling. Start sets no scale, so
// the object must already be small.
void Delay::Start() {
    Tween::Sequence(gameObject())
        .AppendInterval(kWait)
        .Append(DOScale(transform(), 1, kPopTime).SetEase(Ease::OutBack));
}

}  // namespace bt
