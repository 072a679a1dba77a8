#pragma once

#include "platform/physics/Collider.h"

namespace bt {

// A rectangle collider: bricks, walls, the paddle and the lose area.
class BoxCollider2D final : public Collider {
  public:
    BoxCollider2D() : Collider(false) {}

    Vec2 size{1, 1};  // width and height in the object's own units
};

}  // namespace bt
