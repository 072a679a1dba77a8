#include "level/SeenPath.h"

#include <algorithm>

#include "level/WallFold.h"

namespace bt {

namespace {
// Two steps belong to one straight run while their directions differ by less than about 2.5
// degrees: a ball's path between contacts is straight to far better than that.
constexpr float kSameDirection = 0.999f;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
}  // namespace

void SeenPath::See(double time, Vec2 position) {
    // A thing drawn where it stood last frame has not moved yet; its first showing there is when
    // it got there.
    if (!looks_.empty() && looks_.back().position == position) return;
    looks_.push_back({time, position});
}

std::optional<SeenPath::Guess> SeenPath::GuessAt(double time) const {
    auto end = std::upper_bound(looks_.begin(), looks_.end(), time,
                                [](double t, const Look& look) { return t < look.time; });
    auto n = static_cast<size_t>(end - looks_.begin());
    if (n < 2) return std::nullopt;
    const Look& last = looks_[n - 1];
    Vec2 direction = (last.position - looks_[n - 2].position).Normalized();
    size_t first = n - 2;
    while (first > 0 && Dot((looks_[first].position - looks_[first - 1].position).Normalized(),
                            direction) > kSameDirection)
        --first;
    const Look& start = looks_[first];
    auto seconds = static_cast<float>(last.time - start.time);
    if (seconds <= 0) return std::nullopt;
    return Guess{last.time, last.position, (last.position - start.position) * (1 / seconds),
                 start.time};
}

std::optional<SeenPath::Landing> SeenPath::LandingAt(double time, float lineY) const {
    std::optional<Guess> guess = GuessAt(time);
    if (!guess || guess->velocity.y >= 0 || guess->position.y < lineY) return std::nullopt;
    float seconds = (guess->position.y - lineY) / -guess->velocity.y;
    return Landing{FoldOffWalls(guess->position.x, guess->velocity.x * seconds),
                   guess->time + seconds, guess->runSince};
}

void SeenPath::ForgetBefore(double time) {
    // The look just before `time` still starts a step a later guess may stand on.
    while (looks_.size() > 2 && looks_[1].time < time) looks_.pop_front();
}

}  // namespace bt
