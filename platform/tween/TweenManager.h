#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/EnginePart.h"

namespace bt {

class Object;
class TweenNode;

// Owns every live tween and advances them each frame on scaled or unscaled time, as the engine
// part that runs after the delayed calls.
class TweenManager : public EnginePart {
  public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every playing tween; those added meanwhile (by callbacks) wait for the next one.
    void Update(float scaledDelta, float unscaledDelta);

    // Called by the Tween factories; not for game code.
    void Add(std::shared_ptr<TweenNode> tween);
    // See Tween::KillTweensOf.
    int KillTweensOf(const Object& target, bool complete);

    // Tweens held: playing, paused, kept, or killed and not yet swept by an update.
    [[nodiscard]] size_t size() const { return tweens_.size() + added_.size(); }

  private:
    void Advance(float scaledDelta, float unscaledDelta) override {
        Update(scaledDelta, unscaledDelta);
    }

    std::vector<std::shared_ptr<TweenNode>> tweens_;
    std::vector<std::shared_ptr<TweenNode>> added_;
    bool updating_ = false;
};

}  // namespace bt
