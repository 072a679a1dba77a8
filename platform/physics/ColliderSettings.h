#pragma once

#include "platform/core/Vec.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/FloatBits.h"

namespace bt {

// A collider's own fields as they were when its fixture was last built. Every moving collider is
// compared with its copy before every step, and every static brick after any change in the
// scene, so the comparison is inline and reads the collider and nothing else.
struct ColliderSettings {
    bool enabled = false;
    bool trigger = false;
    bool circle = false;
    int layer = 0;
    Vec2 offset;
    Vec2 size;  // a circle's radius in x
    float friction = 0;
    float restitution = 0;

    [[nodiscard]] static ColliderSettings Of(const Collider& c) {
        return {c.enabled(), c.isTrigger(), c.isCircle(), c.layer(),
                c.offset(),  SizeOf(c),     c.friction(), c.restitution()};
    }

    [[nodiscard]] bool Matches(const Collider& c) const {
        return c.enabled() == enabled && c.isTrigger() == trigger && c.layer() == layer &&
               SameBits(c.offset(), offset) && SameBits(SizeOf(c), size) &&
               SameBits(c.friction(), friction) && SameBits(c.restitution(), restitution);
    }

  private:
    [[nodiscard]] static Vec2 SizeOf(const Collider& c) {
        if (c.isCircle()) return {static_cast<const CircleCollider2D&>(c).radius(), 0};
        return static_cast<const BoxCollider2D&>(c).size();
    }
};

}  // namespace bt
