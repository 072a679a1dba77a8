#include "platform/tween/ValueTween.h"

namespace bt {

namespace {

// Exact at both ends, so a finished tween lands on its end value and not a rounding off it.
template <class V>
V Lerp(V from, V to, float eased) {
    if (eased == 0) return from;
    if (eased == 1) return to;
    return from + (to - from) * eased;
}

}  // namespace

template <class V>
ValueTween<V>::ValueTween(Object& target, std::function<V()> getter, std::function<void(V)> setter,
                          V end, float duration)
    : TweenNode(target, duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end) {}

template <class V>
void ValueTween<V>::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
}

template <class V>
bool ValueTween<V>::Startup() {
    if (!target()) return false;
    start_ = getter_();
    return true;
}

template <class V>
bool ValueTween<V>::Render(const Moment& moment) {
    if (!target()) return false;
    // A zero-length tween is at its end once reached and at its start when rewound.
    const float t = duration() > 0   ? static_cast<float>(moment.local / duration())
                    : moment.forward ? 1.0f
                                     : 0.0f;
    const float eased = EaseAt(ease_, t, overshoot_);
    if (loopType() != LoopType::Incremental) {
        setter_(Lerp(start_, end_, eased));
        return true;
    }
    // The first loop keeps the exact end; later ones stack the change once per loop.
    const V change = end_ - start_;
    const float loop = static_cast<float>(moment.loop);
    const V from = moment.loop == 0 ? start_ : start_ + change * loop;
    const V to = moment.loop == 0 ? end_ : start_ + change * (loop + 1);
    setter_(Lerp(from, to, eased));
    return true;
}

template class ValueTween<float>;
template class ValueTween<Vec3>;

}  // namespace bt
