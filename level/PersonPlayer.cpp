/*
 * Steers the paddle from remembered sightings instead of the live positions. Each Aim call first
 * records where the balls and pickups are, then picks a landing point from what was known a
 * reaction delay ago, and finally moves towards it by at most one frame's reach. The paths are
 * kept per object between calls, and each ball's error lasts for one run.
 */
#include "level/PersonPlayer.h"

#include <algorithm>
#include <limits>

#include "level/Ball.h"
#include "level/Prop.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bt {

namespace {
// How long a thing's looks are kept beyond the reaction delay: longer than any straight run.
constexpr double kMemory = 1.0;
// A misjudgement stays within three spreads.
constexpr float kWorstError = 3 * PersonPlayer::kLandingError;

// The generation fills the high half, so an object that reuses an old index does not inherit its
// path.
uint64_t Key(const Object& o) {
    Handle h = o.handle();
    return (static_cast<uint64_t>(h.generation) << 32) | h.index;
}
}  // namespace

PersonPlayer& PersonPlayer::Create(uint64_t seed) {
    PersonPlayer& player = Make<PersonPlayer>("PersonPlayer");
    player.random_.seed(seed);
    return player;
}

// The random generator is not reseeded, so misjudgements carry on through its sequence.
void PersonPlayer::Restart() {
    watched_.clear();
}

void PersonPlayer::Look() {
    double now = Time::time;
    for (Ball* ball : FindObjectsOfType<Ball>())
        watched_[Key(ball->gameObject())].path.See(now, ball->transform().position().xy());
    for (Prop* prop : FindObjectsOfType<Prop>()) {
        Watched& w = watched_[Key(prop->gameObject())];
        w.pickup = true;
        w.path.See(now, prop->transform().position().xy());
    }
    // At time 10 the cut-off is 8.85: things last seen before it are dropped.
    double forget = now - kReactionDelay - kMemory;
    std::erase_if(watched_,
                  [forget](const auto& entry) { return entry.second.path.lastSeen() < forget; });
    for (auto& [key, w] : watched_) w.path.ForgetBefore(forget);
}

float PersonPlayer::Misjudgement(Watched& watched, double run) {
    // Drawing only when the run changes keeps the target from jittering between frames.
    if (watched.judgedRun != run) {
        watched.judgedRun = run;
        std::normal_distribution<float> spread(0, kLandingError);
        watched.error = std::clamp(spread(random_), -kWorstError, kWorstError);
    }
    return watched.error;
}

std::optional<float> PersonPlayer::Target(float paddleY) {
    double seen = Time::time - kReactionDelay;
    double ballLands = std::numeric_limits<double>::max();
    std::optional<float> ballX;
    for (auto& [key, w] : watched_) {
        if (w.pickup) continue;
        auto landing = w.path.LandingAt(seen, paddleY);
        if (!landing || landing->time >= ballLands) continue;
        ballLands = landing->time;
        ballX = landing->x + Misjudgement(w, landing->runSince);
    }
    double pickupLands = std::numeric_limits<double>::max();
    std::optional<float> pickupX;
    for (auto& [key, w] : watched_) {
        if (!w.pickup) continue;
        auto landing = w.path.LandingAt(seen, paddleY);
        if (!landing || landing->time >= pickupLands) continue;
        pickupLands = landing->time;
        pickupX = landing->x;
    }
    // With no ball landing, ballLands is the largest double, so a pickup wins; otherwise it must
    // land more than kPickupLead sooner.
    if (pickupX && pickupLands + kPickupLead < ballLands) return pickupX;
    return ballX;
}

float PersonPlayer::Aim(Vec3 paddle) {
    Look();
    float to = Target(paddle.y).value_or(paddle.x);
    // A frame of 0.02 s allows 0.6 units; without a target the paddle stays put.
    float reach = kTopSpeed * Time::deltaTime;
    return paddle.x + std::clamp(to - paddle.x, -reach, reach);
}

}  // namespace bt
