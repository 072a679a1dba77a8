#pragma once

#include "platform/core/Vec.h"

namespace bt {

class GameObject;

// Position, rotation about the view axis (degrees) and scale of one object, relative to its parent.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    float localRotation = 0;  // degrees, counter-clockwise about the view axis
    Vec3 localScale{1, 1, 1};

    [[nodiscard]] GameObject& gameObject() const { return owner_; }
    [[nodiscard]] Transform* parent() const;

    // World-space values, composed through the parent chain.
    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 world);
    [[nodiscard]] float rotation() const;
    [[nodiscard]] Vec2 lossyScale() const;

    // Maps a point from this object's local space to world space and back.
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const;
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const;

  private:
    GameObject& owner_;
};

}  // namespace bt
