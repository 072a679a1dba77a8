#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/ColliderSettings.h"
#include "platform/physics/WorldPose.h"

namespace bt {

class Collider;
class GameObject;
class Rigidbody2D;

// One Box2D body and the fixtures of the colliders on it, kept in step with their transforms:
// what code changed goes in before a step, where the simulation moved things comes out after it.
// Internal to the physics adapter; game code never sees a Box2D type.
class PhysicsBody {
  public:
    // A dynamic or kinematic body for `rigidbody`, or a static one when it is nullptr.
    PhysicsBody(b2World& world, GameObject& owner, Rigidbody2D* rigidbody);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    [[nodiscard]] Rigidbody2D* rigidbody() const { return rigidbody_; }
    [[nodiscard]] b2Body& body() const { return *body_; }
    [[nodiscard]] bool hasColliders() const { return !parts_.empty(); }

    // Adds the collider's fixture, built at once.
    void Attach(Collider& collider);
    // Removes the collider's fixture; its touching contacts end now.
    void Detach(Collider& collider);
    template <class Fn>
    void ForEachCollider(Fn&& fn) const {
        for (const Part& p : parts_) fn(*p.collider);
    }

    // Takes what code changed since the last step: the active state, the body settings, the pose
    // of an object moved by code, and the fixtures of colliders that changed or were rescaled.
    // The world calls it for a static body only when its StaticWatch saw a change.
    void BeforeStep(float seconds);
    // Writes a simulated pose back to the transform; puts a kinematic body where code asked.
    void AfterStep();
    // The layer matrix changed: lets Box2D ask about every pair of this body's fixtures again.
    void Refilter();

    // Where the world's registry keeps this body; not used by the body itself.
    size_t slot = 0;

  private:
    // A fixture's geometry as it was built: any difference from the wanted one rebuilds it.
    struct Shape {
        bool present = false;  // enabled, active and big enough to have an area
        bool circle = false;
        bool trigger = false;
        int layer = 0;
        Vec2 center;      // in the body's frame, world units
        float angle = 0;  // radians, relative to the body
        Vec2 extent;      // box half-size, or the circle radius in x; world units
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    struct Part {
        Collider* collider;
        ColliderSettings seen;
        b2Fixture* fixture = nullptr;
        Shape shape;
    };
    struct Motion {
        bool kinematic = false;
        bool bullet = false;
        bool fixedRotation = false;
        float gravityScale = 0;
        friend bool operator==(const Motion&, const Motion&) = default;
    };

    [[nodiscard]] Motion MotionWanted() const;
    void ApplyMotion(const Motion& wanted);
    void Teleport(const WorldPose& to);
    void Sweep(const WorldPose& to, float seconds);
    [[nodiscard]] Shape ShapeWanted(const Part& part) const;
    void Sync(Part& part);
    void Build(Part& part, const Shape& shape);
    void WriteBack();

    GameObject& owner_;
    Rigidbody2D* rigidbody_;
    b2Body* body_ = nullptr;
    WorldPose pose_;  // the owner's pose as the body last took or gave it
    bool enabled_ = false;
    bool hasChildParts_ = false;  // colliders on descendants: their placement is checked each step
    bool driven_ = false;         // a kinematic body swept to its transform's pose during this step
    std::vector<Part> parts_;

    b2World& world_;
    Motion motion_;
    b2Vec2 startPosition_{0, 0};  // where the step began, to tell whether the body moved
    float startAngle_ = 0;
    b2Vec2 ownVelocity_{0, 0};  // a swept kinematic body's own velocity, given back after
    float ownAngularVelocity_ = 0;
};

}  // namespace bt
