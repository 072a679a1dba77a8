/*
 * Turns moves, turns and scalings of a Transform into generic tweens by pairing a getter with a
 * setter and handing both to Tween::To, bound to the transform's game object. The type of the end
 * value picks the overload: Vec3 for whole vectors, float for one axis or an angle. Nothing is
 * read or written here; the lambdas run later, as the tween plays.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace bt {

// The lambdas keep a plain Transform*: a tween never calls them once the object is gone.

TweenHandle DOMove(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return Tween::To(
        t->gameObject(), [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, end,
        duration);
}

TweenHandle DOLocalMove(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return Tween::To(
        t->gameObject(), [t] { return t->localPosition(); },
        [t](Vec3 v) { t->SetLocalPosition(v); }, end, duration);
}

TweenHandle DOLocalMoveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Tween::To(
        t->gameObject(), [t] { return t->localPosition().x; },
        [t](float x) {
            // The position is read afresh on each step, so y and z keep whatever another tween or
            // code has set since the last one.
            Vec3 p = t->localPosition();
            t->SetLocalPosition({x, p.y, p.z});
        },
        end, duration);
}

TweenHandle DOLocalMoveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Tween::To(
        t->gameObject(), [t] { return t->localPosition().y; },
        [t](float y) {
            Vec3 p = t->localPosition();
            t->SetLocalPosition({p.x, y, p.z});
        },
        end, duration);
}

TweenHandle DOLocalRotate(Transform& transform, float endDegrees, float duration) {
    Transform* t = &transform;
    // The angle is tweened as a plain number, with no shortest way round: 350 to 10 turns back
    // through 340 degrees.
    return Tween::To(
        t->gameObject(), [t] { return t->localRotation(); },
        [t](float degrees) { t->SetLocalRotation(degrees); }, endDegrees, duration);
}

TweenHandle DOScale(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return Tween::To(
        t->gameObject(), [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end,
        duration);
}

TweenHandle DOScale(Transform& transform, float end, float duration) {
    // Each axis still starts from its own current scale, so (1, 2, 1) scaled to 3 ends at (3, 3,
    // 3).
    return DOScale(transform, Vec3{end, end, end}, duration);
}

}  // namespace bt
