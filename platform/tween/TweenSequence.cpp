#include "platform/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bt {

TweenSequence::TweenSequence(Object& target) : TweenNode(target, 0) {}

void TweenSequence::SetLoops(int loops, LoopType type) {
    if (type == LoopType::Incremental)
        throw std::logic_error("a sequence loops by restart or ping-pong only");
    TweenNode::SetLoops(loops, type);
}

void TweenSequence::MarkKilled() {
    TweenNode::MarkKilled();
    for (auto& item : items_)
        if (item.tween) item.tween->MarkKilled();
}

void TweenSequence::CheckOpen() const {
    if (started()) throw std::logic_error("a sequence cannot grow once it has played");
    if (nested()) throw std::logic_error("a nested sequence cannot grow");
}

void TweenSequence::AddTween(double at, std::shared_ptr<TweenNode> tween) {
    CheckOpen();
    if (!tween || tween->killed()) throw std::logic_error("cannot add a dead tween");
    if (tween.get() == this || tween->nested())
        throw std::logic_error("the tween already belongs to a sequence");
    if (tween->started()) throw std::logic_error("cannot add a tween that has played");
    if (std::isinf(tween->totalDuration()))
        throw std::logic_error("an endless tween cannot be part of a sequence");
    tween->MarkNested();
    at = std::max(at, 0.0);
    SetDuration(std::max(duration(), at + tween->totalDuration()));
    lastStart_ = at;
    items_.push_back({at, std::move(tween), {}});
}

void TweenSequence::Append(std::shared_ptr<TweenNode> tween) {
    AddTween(duration(), std::move(tween));
}

void TweenSequence::Join(std::shared_ptr<TweenNode> tween) {
    AddTween(lastStart_, std::move(tween));
}

void TweenSequence::Insert(double at, std::shared_ptr<TweenNode> tween) {
    AddTween(at, std::move(tween));
}

void TweenSequence::AppendInterval(double seconds) {
    CheckOpen();
    SetDuration(duration() + std::max(seconds, 0.0));
}

void TweenSequence::AppendCallback(std::function<void()> callback) {
    CheckOpen();
    items_.push_back({duration(), nullptr, std::move(callback)});
}

bool TweenSequence::Visit(Item& item, const Moment& moment) {
    if (item.tween) {
        TweenNode& tween = *item.tween;
        // Ahead of the playhead it waits at its start: never drawn before it has read its start
        // values, and rewound once if the playhead came back past it.
        if (moment.local < item.at) return !tween.started() || tween.atStart() || tween.Rewind();
        return tween.Goto(moment.local - item.at);
    }
    const bool reached = moment.reversed ? moment.local <= item.at : moment.local >= item.at;
    if (!moment.forward) {
        // Moving back onto or before a callback arms it again.
        if (moment.reversed ? moment.local >= item.at : moment.local <= item.at) item.fired = false;
        return true;
    }
    if (reached && !item.fired) {
        item.fired = true;
        if (item.callback) item.callback();
    }
    return true;
}

bool TweenSequence::Render(const Moment& moment) {
    // Walk in the direction time runs on the timeline, so when items share a property the
    // one nearest the playhead is drawn last and wins.
    const bool timelineForward = moment.forward != moment.reversed;
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
        Item& item = items_[timelineForward ? i : n - 1 - i];
        if (!Visit(item, moment)) return false;
        if (killed()) return true;
    }
    return true;
}

bool TweenSequence::BeginLoop() {
    for (auto& item : items_) item.fired = false;
    if (loopType() == LoopType::PingPong) return true;
    // Back to the start: latest items first, so the earliest one's start values are left.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->started() && !it->tween->Rewind()) return false;
    return true;
}

}  // namespace bt
