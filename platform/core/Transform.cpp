#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace bt {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    float rad = localRotation * kDegToRad;
    float c = std::cos(rad);
    float s = std::sin(rad);
    Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
    Vec2 inParent{scaled.x * c - scaled.y * s + localPosition.x,
                  scaled.x * s + scaled.y * c + localPosition.y};
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* p = parent();
    Vec2 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec2 d = inParent - Vec2{localPosition.x, localPosition.y};
    float rad = -localRotation * kDegToRad;
    float c = std::cos(rad);
    float s = std::sin(rad);
    Vec2 unrotated{d.x * c - d.y * s, d.x * s + d.y * c};
    return {localScale.x != 0 ? unrotated.x / localScale.x : 0,
            localScale.y != 0 ? unrotated.y / localScale.y : 0};
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition;
    Vec2 w = p->TransformPoint(localPosition.xy());
    return {w.x, w.y, p->position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    Vec2 l = p->InverseTransformPoint(world.xy());
    localPosition = {l.x, l.y, world.z - p->position().z};
}

float Transform::rotation() const {
    const Transform* p = parent();
    return localRotation + (p ? p->rotation() : 0);
}

Vec2 Transform::lossyScale() const {
    const Transform* p = parent();
    Vec2 ps = p ? p->lossyScale() : Vec2{1, 1};
    return {ps.x * localScale.x, ps.y * localScale.y};
}

}  // namespace bt
