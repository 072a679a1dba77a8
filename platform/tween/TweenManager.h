#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace bt {

class Object;
class TweenNode;

// Owns every live tween and advances them each frame on scaled or unscaled time.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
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
    std::vector<std::shared_ptr<TweenNode>> tweens_;
    std::vector<std::shared_ptr<TweenNode>> added_;
    bool updating_ = false;
};

}  // namespace bt
