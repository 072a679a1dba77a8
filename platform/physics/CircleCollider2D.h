#pragma once

#include "platform/physics/Collider.h"

namespace bt {

// A round collider: the balls. Under a non-uniform scale it takes the larger of the two axes.
class CircleCollider2D final : public Collider {
  public:
    CircleCollider2D() : Collider(true) {}

    float radius = 0.5f;  // in the object's own units
};

}  // namespace bt
