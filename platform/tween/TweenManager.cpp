#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/tween/TweenNode.h"

namespace bt {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<TweenNode> tween) {
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    updating_ = true;
    // Indexing, not iterators: callbacks may kill tweens; new ones wait in added_.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenNode& tween = *tweens_[i];
        if (tween.killed() || tween.nested()) continue;
        // A kept or paused tween must not outlive its target either.
        if (!tween.target()) {
            tween.MarkKilled();
            continue;
        }
        if (tween.paused || tween.complete()) continue;
        tween.Advance(tween.unscaled ? unscaledDelta : scaledDelta);
    }
    updating_ = false;
    std::erase_if(tweens_, [](const auto& t) { return t->killed() || t->nested(); });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    // Gathered first: completion callbacks may add tweens, and those are not part of this call.
    std::vector<std::shared_ptr<TweenNode>> doomed;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& tween : *list)
            if (!tween->killed() && !tween->nested() && tween->target() == &target)
                doomed.push_back(tween);
    for (const auto& tween : doomed) tween->Kill(complete);
    return static_cast<int>(doomed.size());
}

}  // namespace bt
