#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody2D;

// Base of the 2D colliders: one shape with its material, layer and trigger flag. The shape joins
// the body of the nearest Rigidbody2D on its object or an ancestor (looked up when either one
// wakes or goes); without one it is a static body of its own. It follows its object's scale.
// Field changes take effect at the next step.
class Collider : public Component {
  public:
    ~Collider() override;

    Vec2 offset;             // centre of the shape, in the object's own units
    bool isTrigger = false;  // bodies pass through; OnTriggerEnter instead of collisions
    float friction = 0.4f;
    float restitution = 0;  // at 1 a ball leaves a bounce as fast as it came
    int layer = 0;          // 0..31; any other value collides with nothing and is never queried

    // A CircleCollider2D; otherwise a BoxCollider2D.
    [[nodiscard]] bool isCircle() const { return circle_; }
    // The dynamic or kinematic body this shape moves with, or nullptr for a static collider.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;

    void Awake() override;
    void OnDestroy() override;

  protected:
    explicit Collider(bool circle) : circle_(circle) {}

  private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    const bool circle_;
};

}  // namespace bt
