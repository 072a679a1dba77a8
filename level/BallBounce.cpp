/*
 * Restores a ball's speed after a contact: Rebound reads the body's direction, lets TurnedAngle
 * and Angle correct it unless a brick was hit, and writes it back.
 */
#include "level/BallBounce.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace bt {

void BallBounce::Start() {
    rb = gameObject().GetComponent<Rigidbody2D>();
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
