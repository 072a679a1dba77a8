/*
 * Steers the paddle by working out, from positions and velocities, where the next falling thing
 * will meet the paddle's height. Aim keeps the paddle at its own x when Target finds nothing
 * falling. No prediction is carried from one call to the next.
 */
#include "level/AutoPlayer.h"

#include <limits>

#include "level/Ball.h"
#include "level/Prop.h"
#include "level/WallFold.h"
#include "platform/core/Find.h"
#include "platform/physics/Rigidbody2D.h"

namespace bt {

AutoPlayer& AutoPlayer::Create() {
    return Make<AutoPlayer>("AutoPlayer");
}

float AutoPlayer::Aim(Vec3 paddle) {
    return Target(paddle.y).value_or(paddle.x);
}

std::optional<float> AutoPlayer::Target(float paddleY) {
    float best = std::numeric_limits<float>::max();
    std::optional<float> x;
    for (Ball* ball : FindObjectsOfType<Ball>()) {
        auto* body = ball->gameObject().GetComponent<Rigidbody2D>();
        if (!body) continue;
        Vec2 v = body->velocity();
        Vec3 p = ball->transform().position();
        if (v.y >= 0 || p.y < paddleY) continue;
        // v.y is negative here, so the time is positive: 4 units above the paddle at -8 units per
        // second gives 0.5 s.
        float seconds = (p.y - paddleY) / -v.y;
        if (seconds < best) {
            best = seconds;
            x = FoldOffWalls(p.x, v.x * seconds);
        }
    }
    for (Prop* prop : FindObjectsOfType<Prop>()) {
        auto* body = prop->gameObject().GetComponent<Rigidbody2D>();
        Vec3 p = prop->transform().position();
        if (!body || body->velocity().y >= 0 || p.y < paddleY) continue;
        float seconds = (p.y - paddleY) / -body->velocity().y;
        // With no falling ball, best is still the largest float and a falling pickup wins.
        if (seconds + kPickupLead < best) {
            best = seconds;
            x = p.x;
        }
    }
    return x;
}

}  // namespace bt
