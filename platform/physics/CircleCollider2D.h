#pragma once

#include "platform/physics/Collider.h"

namespace bt {

// A round collider: the balls. Under a non-uniform scale it takes the larger of the two axes.
class CircleCollider2D final : public Collider {
  public:
    CircleCollider2D() : Collider(true) {}

    // In the object's own units.
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius) { Edit(radius_, radius); }

  private:
    float radius_ = 0.5f;
};

}  // namespace bt
