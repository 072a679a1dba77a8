#pragma once

#include <functional>

#include "platform/core/Vec.h"
#include "platform/tween/TweenNode.h"

namespace bt {

// Animates one value of a target (a float or a Vec3) through its getter and setter, from the
// value it had when the tween first played to an end value. The getter and setter are never
// called once the target is gone.
template <class V>
class ValueTween : public TweenNode {
  public:
    ValueTween(Object& target, std::function<V()> getter, std::function<void(V)> setter, V end,
               float duration);

    void SetEase(Ease ease, float overshoot) override;

  private:
    bool Startup() override;
    bool Render(const Moment& moment) override;

    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V start_{};
    V end_;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kDefaultOvershoot;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec3>;

}  // namespace bt
