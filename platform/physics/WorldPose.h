#pragma once

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Vec.h"
#include "platform/physics/FloatBits.h"

namespace bt {

// Where an object sits in the world, read in a single walk up its parents. Bodies read their
// poses this way before steps, so it is kept inline and spares the repeated parent walks of
// Transform's own accessors; the composition is the same (scale, then rotate, then move).
struct WorldPose {
    Vec2 position;       // world units
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
    bool active = true;  // the object and all its parents are active

    [[nodiscard]] bool SamePlace(const WorldPose& o) const {
        return SameBits(position, o.position) && SameBits(rotation, o.rotation);
    }
    [[nodiscard]] bool SameScale(const WorldPose& o) const { return SameBits(scale, o.scale); }

    [[nodiscard]] static WorldPose Of(const GameObject& object) {
        const Transform& own = object.transform();
        WorldPose pose{own.localPosition().xy(), own.localRotation(), own.localScale().xy(),
                       object.activeSelf()};
        for (const GameObject* up = object.parent(); up; up = up->parent()) {
            const Transform& t = up->transform();
            Vec2 p{pose.position.x * t.localScale().x, pose.position.y * t.localScale().y};
            // Most parents (the brick field, the arena) are not turned: spare them the sines.
            if (t.localRotation() != 0) {
                float rad = t.localRotation() * kDegToRad;
                float c = std::cos(rad);
                float s = std::sin(rad);
                p = {p.x * c - p.y * s, p.x * s + p.y * c};
            }
            pose.position = p + t.localPosition().xy();
            pose.rotation += t.localRotation();
            pose.scale = {pose.scale.x * t.localScale().x, pose.scale.y * t.localScale().y};
            pose.active = pose.active && up->activeSelf();
        }
        return pose;
    }
};

}  // namespace bt
