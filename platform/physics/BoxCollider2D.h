#pragma once

#include "platform/physics/Collider.h"

namespace bt {

// A rectangle collider: bricks, walls, the paddle and the lose area.
class BoxCollider2D final : public Collider {
  public:
    BoxCollider2D() : Collider(false) {}

    // Width and height in the object's own units.
    [[nodiscard]] Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { Edit(size_, size); }

  private:
    Vec2 size_{1, 1};
};

}  // namespace bt
