/*
 * Run sets up a count and shows its first value; Update then advances it, and Show records each
 * string written so that Update can tell when someone else has changed the label.
 */
#include "presentation/CountUp.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace bt {

void CountUp::Run(int from, int to) {
    from_ = from;
    to_ = to;
    elapsed_ = 0;
    running_ = from != to;
    Show(running_ ? from : to);
}

void CountUp::Update() {
    if (!running_) return;
    auto* label = gameObject().GetComponent<Text>();
    if (!label || label->text != shown_) {
        running_ = false;
        return;
    }
    elapsed_ += Time::unscaledDeltaTime;
    float t = seconds > 0 ? std::min(1.0f, elapsed_ / seconds) : 1.0f;
    // Out-quad: quick at first, settling on the new value.
    float eased = 1 - (1 - t) * (1 - t);
    // From 100 to 200 at half time, eased is 0.75 and the label reads 175. Subtracting as double
    // avoids int overflow.
    double value = from_ + (static_cast<double>(to_) - from_) * eased;
    Show(t >= 1 ? to_ : static_cast<int>(std::lround(value)));
    running_ = t < 1;
}

void CountUp::Show(int value) {
    auto* label = gameObject().GetComponent<Text>();
    if (!label) return;
    shown_ = prefix + std::to_string(value);
    label->text = shown_;
}

}  // namespace bt
