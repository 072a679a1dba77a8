#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace bt {

class TweenNode;
class TweenSequence;

// What game code keeps of a tween, e.g. in a `panelOpenTween` field. It does not own the tween:
// once the tween is killed, finished (unless kept) or its target is gone, the handle reads dead
// and every call on it does nothing. Settings return the handle, so they chain after a factory:
//   openTween = DOScale(t, 1, 0.5f).SetEase(Ease::OutBack).SetAutoKill(false).SetUpdate(true)
//                   .Pause();
class TweenHandle {
  public:
    TweenHandle() = default;  // dead

    // The default ease is OutQuad; overshoot only matters for the back eases. A sequence has no
    // ease of its own (std::logic_error): its items keep theirs.
    TweenHandle SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // loops < 0 plays without end.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart);
    // false: kept after it completes, so it can be restarted.
    TweenHandle SetAutoKill(bool autoKill);
    // true: runs on unscaled time and keeps going at time scale 0.
    TweenHandle SetUpdate(bool unscaledTime);
    TweenHandle OnComplete(std::function<void()> callback);

    // Sequences only (std::logic_error otherwise). A tween added here is driven by the sequence
    // from then on: its own pause, update and kill settings no longer apply, and Pause, Play,
    // Restart and Kill on it do nothing.
    TweenHandle Append(const TweenHandle& tween);
    TweenHandle Join(const TweenHandle& tween);
    TweenHandle Insert(float atSeconds, const TweenHandle& tween);
    TweenHandle AppendInterval(float seconds);
    TweenHandle AppendCallback(std::function<void()> callback);

    TweenHandle Pause();
    TweenHandle Play();
    // Plays again from the values captured when the tween first played.
    void Restart();
    // With complete, it first jumps to its end, which fires its completion callbacks.
    void Kill(bool complete = false);

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    // Finished and kept (SetAutoKill(false)); a tween that finished and was killed reads dead.
    [[nodiscard]] bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }

  private:
    friend class Tween;
    explicit TweenHandle(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}
    [[nodiscard]] std::shared_ptr<TweenNode> Live() const;
    [[nodiscard]] std::shared_ptr<TweenSequence> LiveSequence() const;

    std::weak_ptr<TweenNode> node_;
};

}  // namespace bt
