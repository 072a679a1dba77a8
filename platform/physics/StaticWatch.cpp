/*
 * Follows the collider's transform from the start, then records the pose and settings that
 * Changed() compares against until the next Refresh().
 */
#include "platform/physics/StaticWatch.h"

#include "platform/physics/Collider.h"

namespace bt {

StaticWatch::StaticWatch(Collider& collider)
    : owner_(&collider.gameObject()), collider_(&collider) {
    collider.transform().Follow();
    Refresh();
}

void StaticWatch::Refresh() {
    pose_ = WorldPose::Of(*owner_);
    settings_ = ColliderSettings::Of(*collider_);
}

}  // namespace bt
