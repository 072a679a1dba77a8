/*
 * Builds the tween nodes, registers them with the current engine's TweenManager and returns
 * handles to them. The manager holds the owning reference and the handle a weak one, so a node not
 * yet added would die as its factory returned.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/ValueTween.h"

namespace bt {

TweenHandle Tween::To(Object& target, std::function<float()> getter,
                      std::function<void(float)> setter, float end, float duration) {
    auto node = std::make_shared<ValueTween<float>>(target, std::move(getter), std::move(setter),
                                                    end, duration);
    Engine::Current().part<TweenManager>().Add(node);
    return TweenHandle(node);
}

TweenHandle Tween::To(Object& target, std::function<Vec3()> getter,
                      std::function<void(Vec3)> setter, Vec3 end, float duration) {
    auto node = std::make_shared<ValueTween<Vec3>>(target, std::move(getter), std::move(setter),
                                                   end, duration);
    Engine::Current().part<TweenManager>().Add(node);
    return TweenHandle(node);
}

TweenHandle Tween::Sequence(Object& target) {
    auto node = std::make_shared<TweenSequence>(target);
    // Unless paused, the sequence must be filled before the manager's next update: an empty
    // timeline has zero length, so its first step completes and kills it.
    Engine::Current().part<TweenManager>().Add(node);
    return TweenHandle(node);
}

int Tween::KillTweensOf(const Object& target, bool complete) {
    return Engine::Current().part<TweenManager>().KillTweensOf(target, complete);
}

}  // namespace bt
