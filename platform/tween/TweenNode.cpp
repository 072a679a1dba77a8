#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace bt {

namespace {
// Frame times in float add up a hair short of a duration; a microsecond is far below a frame,
// so a 1 s tween still ends on the 60th frame at 60 fps.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

TweenNode::TweenNode(Object& target, double duration)
    : target_(&target), duration_(std::max(duration, 0.0)) {}

void TweenNode::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenNode::SetEase(Ease, float) {
    throw std::logic_error("only a tween of one value has an ease");
}

double TweenNode::totalDuration() const {
    if (duration_ <= 0) return 0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

int64_t TweenNode::LoopAt(double position) const {
    if (duration_ <= 0) return 0;
    auto loop = static_cast<int64_t>(std::floor(position / duration_));
    return loops_ < 0 ? loop : std::min<int64_t>(loop, loops_ - 1);
}

bool TweenNode::DrawAt(double position, bool forward) {
    const int64_t loop = LoopAt(position);
    // The very end belongs to the last loop, not to the start of one past it.
    const double local =
        position >= totalDuration() ? duration_ : position - static_cast<double>(loop) * duration_;
    return Draw(loop, local, forward);
}

bool TweenNode::Draw(int64_t loop, double local, bool forward) {
    const bool reversed = loopType_ == LoopType::PingPong && loop % 2 == 1;
    return Render({loop, reversed ? duration_ - local : local, reversed, forward});
}

bool TweenNode::Goto(double to) {
    const double total = totalDuration();
    to = std::clamp(to, 0.0, total);
    if (total - to < kTimeEpsilon) to = total;
    if (!started_) {
        if (!Startup()) return false;
        started_ = true;
    } else if (to == position_ && (to < total || complete_)) {
        return true;
    }
    if (to < position_) {
        position_ = to;
        complete_ = false;
        return DrawAt(to, false);
    }
    // A callback on the way may kill or restart this tween; then what it did stands.
    const uint32_t rewinds = rewinds_;
    auto interrupted = [&] { return killed_ || rewinds_ != rewinds; };
    for (int64_t loop = LoopAt(position_), last = LoopAt(to); loop < last; ++loop) {
        if (!Draw(loop, duration_, true)) return false;
        if (interrupted()) return true;
        position_ = static_cast<double>(loop + 1) * duration_;
        if (!BeginLoop()) return false;
    }
    position_ = to;
    if (!DrawAt(to, true)) return false;
    if (interrupted()) return true;
    if (to == total && !complete_) {
        complete_ = true;
        if (onComplete) onComplete();
    }
    return true;
}

bool TweenNode::Rewind() {
    ++rewinds_;
    position_ = 0;
    complete_ = false;
    return DrawAt(0, false);
}

void TweenNode::Advance(double seconds) {
    if (!Goto(position_ + seconds)) {
        MarkKilled();
        return;
    }
    if (complete_ && autoKill) MarkKilled();
}

void TweenNode::Restart() {
    if (killed_ || nested_) return;
    paused = false;
    if (started_ && !Rewind()) MarkKilled();
}

void TweenNode::Kill(bool complete) {
    if (killed_ || nested_) return;
    const double total = totalDuration();
    // A target that is already gone just skips the jump; the tween dies either way.
    if (complete && !std::isinf(total)) static_cast<void>(Goto(total));
    MarkKilled();
}

}  // namespace bt
