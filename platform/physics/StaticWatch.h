#pragma once

#include "platform/physics/ColliderSettings.h"
#include "platform/physics/WorldPose.h"

namespace bt {

class Collider;
class GameObject;

// The before-step check of one static collider's body: what its transform and collider said
// when the body was last synced. The world keeps these in one contiguous list, because nearly
// every brick is unchanged and finding that out has to cost no more than reading its transform
// and its collider.
class StaticWatch {
  public:
    explicit StaticWatch(const Collider& collider);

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
