#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody2D;

// Base of the 2D colliders: one shape with its material, layer and trigger flag. The shape joins
// the body of the nearest Rigidbody2D on its object or an ancestor (looked up when either one
// wakes or goes); without one it is a static body of its own. It follows its object's scale.
// Changes take effect at the next step.
class Collider : public Component {
  public:
    ~Collider() override;

    // Centre of the shape, in the object's own units.
    [[nodiscard]] Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset) { Edit(offset_, offset); }
    // Bodies pass through a trigger, which hears OnTriggerEnter instead of collisions.
    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { Edit(isTrigger_, trigger); }
    [[nodiscard]] float friction() const { return friction_; }
    void SetFriction(float friction) { Edit(friction_, friction); }
    // At 1 a ball leaves a bounce as fast as it came.
    [[nodiscard]] float restitution() const { return restitution_; }
    void SetRestitution(float restitution) { Edit(restitution_, restitution); }
    // 0..31; any other value collides with nothing and is never queried.
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer) { Edit(layer_, layer); }

    // How many changes any collider's fields or enabled flag have seen: while it stays the
    // same, no collider needs looking at again.
    [[nodiscard]] static uint64_t Edits() { return edits_; }

    // A CircleCollider2D; otherwise a BoxCollider2D.
    [[nodiscard]] bool isCircle() const { return circle_; }
    // The dynamic or kinematic body this shape moves with, or nullptr for a static collider.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;

    void Awake() override;
    void OnDestroy() override;

  protected:
    explicit Collider(bool circle) : circle_(circle) {}
    template <class T>
    void Edit(T& field, T value) {
        field = value;
        ++edits_;
    }

  private:
    void EnabledChanged() override { ++edits_; }

    friend class PhysicsWorld;
    friend class PhysicsBody;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    const bool circle_;
    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float restitution_ = 0;
    int layer_ = 0;
    static inline uint64_t edits_ = 0;
};

}  // namespace bt
