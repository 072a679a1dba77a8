#pragma once

#include <cstdint>

#include "platform/core/Vec.h"

namespace bt {

class GameObject;

// Position, rotation about the view axis (degrees) and scale of one object, relative to its parent.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    [[nodiscard]] const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 local) {
        localPosition_ = local;
        Edited();
    }
    // Degrees, counter-clockwise about the view axis.
    [[nodiscard]] float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        Edited();
    }
    [[nodiscard]] const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) {
        localScale_ = scale;
        Edited();
    }

    // Follows this transform and every one above it: from now on each change of their local
    // values counts in FollowedEdits(), so that whoever keeps copies of many world poses can
    // see at a glance that none of them moved (a parent or active flag changing shows in
    // GameObject::treeVersion instead). An object stays followed for its life, and one moved
    // under a new parent takes that parent's chain along.
    void Follow();
    [[nodiscard]] bool followed() const { return followed_; }
    [[nodiscard]] static uint64_t FollowedEdits() { return followedEdits_; }

    [[nodiscard]] GameObject& gameObject() const { return owner_; }
    [[nodiscard]] Transform* parent() const;

    // World-space values, composed through the parent chain.
    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 world);
    [[nodiscard]] float rotation() const;
    [[nodiscard]] Vec2 lossyScale() const;

    // Where the last fixed step moved this object from and to, in world space, for drawing it
    // between the two (see Time::fixedStepFraction).
    struct StepMotion {
        Vec2 from;
        Vec2 to;
        float fromRotation = 0;  // degrees
        float toRotation = 0;
        long step = -1;  // Time::fixedStepCount when it was made
    };
    void SetStepMotion(const StepMotion& motion) { motion_ = motion; }
    // The motion of the last fixed step if that step moved this object and nothing has moved it
    // since; nullptr otherwise.
    [[nodiscard]] const StepMotion* stepMotion() const;
    // Where the object is drawn: between where the last fixed step moved it from and to, as far
    // as the frame has got towards the next step, or where it is when that step (its own or an
    // ancestor's) did not move it. Rotation only for a moved object itself: its children keep
    // their place about it.
    [[nodiscard]] Vec2 DrawnPosition() const;
    [[nodiscard]] float DrawnRotation() const;

    // Maps a point from this object's local space to world space and back.
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const;
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const;

  private:
    void Edited() {
        if (followed_) ++followedEdits_;
    }

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    StepMotion motion_;
    bool followed_ = false;
    static inline uint64_t followedEdits_ = 0;
};

}  // namespace bt
