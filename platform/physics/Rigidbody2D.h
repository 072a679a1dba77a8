#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

class PhysicsBody;
class PhysicsWorld;

// A moving body: simulated (dynamic) or moved by code through its transform (kinematic). The
// colliders on its object and its descendants move with it. Mass plays no part in this game:
// every shape weighs the same per area. Field changes take effect at the next step; disabling
// the component takes the body out of the simulation.
class Rigidbody2D final : public Component {
  public:
    ~Rigidbody2D() override;

    bool isKinematic = false;  // goes where its transform is put, pushing dynamic bodies aside
    bool isBullet = false;     // continuous collision against walls and bricks, for fast balls
    bool freezeRotation = false;
    float gravityScale = 0;  // times the world's gravity, which is zero unless set

    // World units per second. Readable and settable before the first step as well.
    [[nodiscard]] Vec2 velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    // Degrees per second, counter-clockwise.
    [[nodiscard]] float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    void Awake() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    // Held until the body exists: game code launches balls in the frame it makes them.
    Vec2 velocity_;
    float angularVelocity_ = 0;
};

}  // namespace bt
