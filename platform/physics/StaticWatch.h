#pragma once

#include "platform/physics/ColliderSettings.h"
#include "platform/physics/WorldPose.h"

namespace bt {

class Collider;
class GameObject;

// The before-step check of one static collider's body: what its transform and collider said
// when the body was last synced. The world keeps these in one contiguous list, because nearly
// every brick is unchanged and finding that out has to cost no more than reading its collider.
// Its object and the objects above it are followed (Transform::Follow) from the start, so the
// world can tell when none of their poses can have changed.
class StaticWatch {
  public:
    explicit StaticWatch(Collider& collider);

    // The collider's fields changed, or, when `placed` says a followed pose or the tree may have
    // changed, the object moved or was switched on or off.
    [[nodiscard]] bool Changed(bool placed) const {
        if (!settings_.Matches(*collider_)) return true;
        if (!placed) return false;
        WorldPose now = WorldPose::Of(*owner_);
        return now.active != pose_.active || !now.SamePlace(pose_) || !now.SameScale(pose_);
    }
    // Takes the current values as synced.
    void Refresh();

  private:
    const GameObject* owner_;
    const Collider* collider_;
    WorldPose pose_;
    ColliderSettings settings_;
};

}  // namespace bt
