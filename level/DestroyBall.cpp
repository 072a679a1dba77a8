#include "level/DestroyBall.h"

#include "level/BounceRule.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

namespace bt {

void DestroyBall::Start() {
    rb = gameObject().GetComponent<Rigidbody2D>();
}

void DestroyBall::OnCollisionExit(const Collision& collision) {
    // Off a brick it keeps the speed the physics gave it.
    if (collision.gameObject->tag == "Block") return;
    v = rb->velocity().Normalized();
    if (auto degree = BounceRule::TurnedAngle(v)) Angle(*degree, 1, -1);
    rb->SetVelocity(v * ballShootSpeed);
}

void DestroyBall::Angle(int degree, float x1, float x2) {
    AngleX(degree, v.x > 0 ? x1 : x2);
}

void DestroyBall::AngleX(int degree, float x) {
    v = BounceRule::AngleX(degree, x);
}

}  // namespace bt
