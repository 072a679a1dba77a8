#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bt {

void Transform::Follow() {
    // Whatever is followed has its whole chain followed, so the walk ends at the first one.
    for (Transform* t = this; t && !t->followed_; t = t->parent()) t->followed_ = true;
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

namespace {
// Turns a point by the angle; most objects are not turned, and the sine and cosine of every
// ancestor of every object drawn would otherwise be worked out anew each frame.
Vec2 Turned(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float rad = degrees * kDegToRad;
    float c = std::cos(rad);
    float s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Depth is neither scaled nor turned: the chain's own depths, added from the root down.
float Depth(const Transform& t) {
    const Transform* p = t.parent();
    return p ? Depth(*p) + t.localPosition().z : t.localPosition().z;
}
}  // namespace

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 turned = Turned({local.x * localScale_.x, local.y * localScale_.y}, localRotation_);
    Vec2 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y};
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* p = parent();
    Vec2 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec2 unrotated = Turned(inParent - Vec2{localPosition_.x, localPosition_.y}, -localRotation_);
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0,
            localScale_.y != 0 ? unrotated.y / localScale_.y : 0};
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition_;
    Vec2 w = p->TransformPoint(localPosition_.xy());
    return {w.x, w.y, Depth(*p) + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    Vec2 l = p->InverseTransformPoint(world.xy());
    SetLocalPosition({l.x, l.y, world.z - p->position().z});
}

float Transform::rotation() const {
    const Transform* p = parent();
    return localRotation_ + (p ? p->rotation() : 0);
}

Vec2 Transform::lossyScale() const {
    const Transform* p = parent();
    Vec2 ps = p ? p->lossyScale() : Vec2{1, 1};
    return {ps.x * localScale_.x, ps.y * localScale_.y};
}

const Transform::StepMotion* Transform::stepMotion() const {
    if (motion_.step != Time::fixedStepCount) return nullptr;
    Vec2 here = position().xy();
    return here.x == motion_.to.x && here.y == motion_.to.y ? &motion_ : nullptr;
}

Vec2 Transform::DrawnPosition() const {
    Vec2 here = position().xy();
    for (const Transform* t = this; t; t = t->parent()) {
        if (t->motion_.step != Time::fixedStepCount) continue;
        if (const StepMotion* m = t->stepMotion())
            return here + (m->from - m->to) * (1 - Time::fixedStepFraction);
    }
    return here;
}

float Transform::DrawnRotation() const {
    const StepMotion* m = stepMotion();
    float turned = rotation();
    return m ? turned + (m->fromRotation - m->toRotation) * (1 - Time::fixedStepFraction) : turned;
}

}  // namespace bt
