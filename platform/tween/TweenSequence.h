#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace bt {

// Plays tweens, pauses and callbacks on one timeline. Each nested tween reads its start values
// when the timeline first reaches it; each loop of the sequence replays the whole timeline.
class TweenSequence : public TweenNode {
  public:
    explicit TweenSequence(Object& target);

    // Incremental loops are refused: a timeline has no single change to stack.
    void SetLoops(int loops, LoopType type) override;
    void MarkKilled() override;

    // These throw std::logic_error once the sequence has played or is itself nested, and for a
    // tween that has played, is dead, is endless or already belongs to a sequence.
    void Append(std::shared_ptr<TweenNode> tween);
    // Starts together with the tween added last.
    void Join(std::shared_ptr<TweenNode> tween);
    void Insert(double at, std::shared_ptr<TweenNode> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

  private:
    struct Item {
        double at = 0;  // seconds from the start of the timeline
        std::shared_ptr<TweenNode> tween;
        std::function<void()> callback;
        bool fired = false;  // the callback has run in this loop
    };

    bool Startup() override { return target() != nullptr; }
    bool Render(const Moment& moment) override;
    bool BeginLoop() override;
    bool Visit(Item& item, const Moment& moment);
    void CheckOpen() const;
    void AddTween(double at, std::shared_ptr<TweenNode> tween);

    std::vector<Item> items_;
    double lastStart_ = 0;
};

}  // namespace bt
