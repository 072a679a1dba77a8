/*
 * Forwards calls from game code to a tween node through a weak reference. Each call first locks
 * the node with Live() or LiveSequence(), and a dead one turns the call into a no-op. Most
 * settings just write fields that the manager or the node reads on a later update, while Restart
 * and Kill act at once.
 */
#include "platform/tween/TweenHandle.h"

#include <stdexcept>

#include "platform/tween/TweenSequence.h"

namespace bt {

std::shared_ptr<TweenNode> TweenHandle::Live() const {
    // Held for the whole call: a callback it fires may drop the manager's last reference.
    auto node = node_.lock();
    // A killed node can stay in the manager's list until the next sweep, so a successful lock
    // alone does not mean the tween is alive.
    return node && !node->killed() ? node : nullptr;
}

std::shared_ptr<TweenSequence> TweenHandle::LiveSequence() const {
    auto node = Live();
    // Checked before the type, so a dead handle is ignored even if it never was a sequence; only a
    // live plain tween throws.
    if (!node) return nullptr;
    auto sequence = std::dynamic_pointer_cast<TweenSequence>(node);
    if (!sequence) throw std::logic_error("only a sequence takes items");
    return sequence;
}

TweenHandle TweenHandle::SetEase(Ease ease, float overshoot) {
    if (auto node = Live()) node->SetEase(ease, overshoot);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto node = Live()) node->SetLoops(loops, type);
    return *this;
}

TweenHandle TweenHandle::SetAutoKill(bool autoKill) {
    if (auto node = Live()) node->autoKill = autoKill;
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto node = Live()) node->unscaled = unscaledTime;
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) {
    // There is one slot, so a later call replaces the earlier callback.
    if (auto node = Live()) node->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::Append(const TweenHandle& tween) {
    // A dead tween arrives as null and makes the sequence throw. If the sequence itself is dead,
    // nothing happens and the tween goes on playing alone.
    if (auto sequence = LiveSequence()) sequence->Append(tween.Live());
    return *this;
}

TweenHandle TweenHandle::Join(const TweenHandle& tween) {
    if (auto sequence = LiveSequence()) sequence->Join(tween.Live());
    return *this;
}

TweenHandle TweenHandle::Insert(float atSeconds, const TweenHandle& tween) {
    // A negative time counts as 0, and later items are not shifted.
    if (auto sequence = LiveSequence()) sequence->Insert(atSeconds, tween.Live());
    return *this;
}

TweenHandle TweenHandle::AppendInterval(float seconds) {
    if (auto sequence = LiveSequence()) sequence->AppendInterval(seconds);
    return *this;
}

TweenHandle TweenHandle::AppendCallback(std::function<void()> callback) {
    if (auto sequence = LiveSequence()) sequence->AppendCallback(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::Pause() {
    // Only the manager's update looks at this flag, which is why it has no effect on a tween
    // driven by a sequence.
    if (auto node = Live()) node->paused = true;
    return *this;
}

TweenHandle TweenHandle::Play() {
    if (auto node = Live()) node->paused = false;
    return *this;
}

void TweenHandle::Restart() {
    if (auto node = Live()) node->Restart();
}

void TweenHandle::Kill(bool complete) {
    if (auto node = Live()) node->Kill(complete);
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const auto node = Live();
    // A kept tween that has finished is live and not paused, so completion needs its own test.
    return node && !node->paused && !node->complete();
}

bool TweenHandle::IsComplete() const {
    const auto node = Live();
    return node && node->complete();
}

}  // namespace bt
