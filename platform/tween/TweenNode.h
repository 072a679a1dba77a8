#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace bt {

// One animation on a timeline, bound to a target: its loops, playhead, completion and life.
// It turns a playhead position (seconds over all loops) into a loop and a time inside it; the
// subclasses draw that moment. Game code reaches it only through TweenHandle.
class TweenNode {
  public:
    TweenNode(Object& target, double duration);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // loops < 0 plays without end; 0 counts as 1.
    virtual void SetLoops(int loops, LoopType type);
    virtual void SetEase(Ease ease, float overshoot);

    std::function<void()> onComplete;
    bool autoKill = true;
    bool unscaled = false;
    bool paused = false;

    [[nodiscard]] Object* target() const { return target_.get(); }
    // Seconds over all loops; infinite for endless loops.
    [[nodiscard]] double totalDuration() const;
    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] bool complete() const { return complete_; }
    [[nodiscard]] bool atStart() const { return position_ == 0 && !complete_; }
    [[nodiscard]] bool killed() const { return killed_; }
    [[nodiscard]] bool nested() const { return nested_; }

    // Moves the playhead to `to` (clamped to the run), capturing start values on the first move.
    // Forward moves pass every loop end in order and fire callbacks; backward moves only redraw.
    // False when a target is gone: the tween must then die without touching anything more.
    [[nodiscard]] bool Goto(double to);
    // One frame of a top-level tween: it dies on completion (unless kept) or with its target.
    void Advance(double seconds);
    // Back to the start of the first loop without firing anything; false when a target is gone.
    [[nodiscard]] bool Rewind();
    // Back to the values of its first play, then playing; a tween that never played just plays.
    void Restart();
    // With complete, it first jumps to its end (firing its callbacks); endless tweens cannot.
    void Kill(bool complete);
    // Hands the tween to a sequence, which drives it from then on.
    void MarkNested() { nested_ = true; }
    virtual void MarkKilled() { killed_ = true; }

  protected:
    // A moment to draw: `local` is seconds into the loop, already mirrored for a ping-pong loop
    // played backwards (`reversed`); `forward` says whether the playhead moved forward to it.
    struct Moment {
        int64_t loop;
        double local;
        bool reversed;
        bool forward;
    };

    // Reads the start values; false when the target is gone.
    virtual bool Startup() = 0;
    virtual bool Render(const Moment& moment) = 0;
    // A new loop begins after a forward move passed the end of the previous one.
    virtual bool BeginLoop() { return true; }

    [[nodiscard]] double duration() const { return duration_; }
    void SetDuration(double seconds) { duration_ = seconds; }
    [[nodiscard]] LoopType loopType() const { return loopType_; }

  private:
    [[nodiscard]] int64_t LoopAt(double position) const;
    bool DrawAt(double position, bool forward);
    bool Draw(int64_t loop, double local, bool forward);

    Weak<Object> target_;
    double duration_;  // seconds of one loop
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double position_ = 0;
    uint32_t rewinds_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

}  // namespace bt
