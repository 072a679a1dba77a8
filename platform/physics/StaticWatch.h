#pragma once

#include "platform/physics/ColliderSettings.h"
#include "platform/physics/WorldPose.h"

namespace bt {

class Collider;
class GameObject;

// The before-step check of one static collider's body: what its transform and collider said
// when the body was last synced. Its object and the objects above it are followed
// (Transform::Follow) from the start, so that the world can tell from a few counters that no
// static collider can have changed, and look at none; after a change somewhere it looks at
// them all, and these are kept in one contiguous list for that.
class StaticWatch {
  public:
    explicit StaticWatch(Collider& collider);

    // The object moved, was switched on or off, or the collider's fields changed.
    [[nodiscard]] bool Changed() const {
        WorldPose now = WorldPose::Of(*owner_);
        return now.active != pose_.active || !now.SamePlace(pose_) || !now.SameScale(pose_) ||
               !settings_.Matches(*collider_);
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
