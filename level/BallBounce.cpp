#include "level/BallBounce.h"

#include <algorithm>
#include <cmath>

#include "level/ArenaSize.h"
#include "level/Layers.h"
#include "level/PlankMove.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace bt {

void BallBounce::Start() {
    rb = gameObject().GetComponent<Rigidbody2D>();
    collider_ = gameObject().GetComponent<CircleCollider2D>();
}

void BallBounce::LateUpdate() {
    const PlankMove* paddle = PlankMove::Instance;
    if (!collider_ || !rb || !paddle) return;
    // The paddle follows the finger by jumps, so its side can hit a ball at tens of units a
    // second and squeeze it into a wall beside a board that stops just short of the wall. Such a
    // ball comes back to the wall's face, heading in; low enough to be caught in the board's
    // corner again, it has missed the board and falls on without meeting it.
    Vec3 p = transform().position();
    float r = collider_->radius();
    float inside = kArenaHalfWidth - r;
    if (std::abs(p.x) <= inside) return;
    float side = p.x > 0 ? 1.0f : -1.0f;
    transform().SetPosition({side * inside, p.y, p.z});
    Vec2 velocity = rb->velocity();
    rb->SetVelocity({-side * std::abs(velocity.x), velocity.y});
    if (p.y < paddle->FaceY() + r) Miss();
}

void BallBounce::Miss() {
    if (collider_->layer() != Layers::MissedBall) collider_->SetLayer(Layers::MissedBall);
}

std::optional<int> BallBounce::TurnedAngle(Vec2 d) {
    // A zero direction has no angle of its own and is sent off like a flat one.
    float a = std::asin(std::clamp(d.y, -1.0f, 1.0f)) * 57.29578f;
    // Exactly 0 matches here first, so a flat ball leaves upward.
    if (a >= 0 && a < 10) return 10;
    if (a > 80 && a <= 90) return 80;
    if (a > -10 && a <= 0) return -10;
    if (a >= -90 && a < -80) return -80;
    return std::nullopt;
}

void BallBounce::Angle(int degree, float x1, float x2) {
    AngleX(degree, v.x > 0 ? x1 : x2);
}

void BallBounce::AngleX(int degree, float x) {
    // With 10 degrees and x = 1, (1, 0.176) becomes (0.985, 0.174).
    v = Vec2{x, std::tan(static_cast<float>(degree) * kDegToRad)}.Normalized();
}

void BallBounce::Rebound(bool offBrick) {
    v = rb->velocity().Normalized();
    if (!offBrick)
        if (auto degree = TurnedAngle(v)) Angle(*degree, 1, -1);
    rb->SetVelocity(v * ballShootSpeed);
}

}  // namespace bt
