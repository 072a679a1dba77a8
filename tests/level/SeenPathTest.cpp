#include "level/SeenPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace bt {
namespace {

constexpr double kStep = 0.02;          // physics steps
constexpr double kLook = 1.0 / 60;      // frames, when the watcher looks
constexpr float kInner = 2.8f - 0.15f;  // where a ball's centre turns at a side wall
constexpr float kLine = -3.45f;         // the paddle's top

// A ball moving in straight lines between the side walls, as the physics would step it, and
// optionally turned back up (as off a brick) at a given moment.
struct Flight {
    Vec2 start;
    Vec2 velocity;
    std::optional<double> turnUpAt;

    // Where it stands at the last physics step before `time`.
    [[nodiscard]] Vec2 At(double time) const {
        Vec2 p = start;
        Vec2 v = velocity;
        for (double t = kStep; t <= time + 1e-9; t += kStep) {
            if (turnUpAt && t > *turnUpAt && v.y < 0) v.y = -v.y;
            p = p + v * static_cast<float>(kStep);
            if (std::abs(p.x) > kInner) {
                p.x = std::copysign(2 * kInner - std::abs(p.x), p.x);
                v.x = -v.x;
            }
        }
        return p;
    }
    // Where it would cross the line if nothing turned it, by stepping finely.
    [[nodiscard]] float TrueLanding() const {
        Flight straight{start, velocity, std::nullopt};
        for (double t = 0;; t += kStep)
            if (straight.At(t).y < kLine) {
                Vec2 a = straight.At(t - kStep);
                Vec2 b = straight.At(t);
                return a.x + (b.x - a.x) * (a.y - kLine) / (a.y - b.y);
            }
    }
};

SeenPath Watch(const Flight& flight, double until) {
    SeenPath path;
    for (double t = 0; t <= until; t += kLook) path.See(t, flight.At(t));
    return path;
}

TEST(SeenPathTest, GuessesTheLandingFromWhatItSawFoldingOffTheWalls) {
    struct Case {
        const char* what;
        Flight flight;
        double watched;  // seconds of looks
    };
    for (const Case& c : {
             Case{"straight down the middle", {{0.2f, 2}, {2, -9.8f}, {}}, 0.2},
             Case{"off the right wall on the way", {{1.5f, 2}, {7.07f, -7.07f}, {}}, 0.1},
             Case{"off both walls", {{-2, 3}, {9.85f, -1.74f}, {}}, 0.3},
             Case{"seen only two steps", {{0, 0}, {-7.07f, -7.07f}, {}}, 0.05},
         }) {
        SCOPED_TRACE(c.what);
        SeenPath path = Watch(c.flight, c.watched);
        auto landing = path.LandingAt(c.watched, kLine);
        ASSERT_TRUE(landing);
        EXPECT_NEAR(landing->x, c.flight.TrueLanding(), 0.02);
    }
}

TEST(SeenPathTest, KnowsOnlyWhatItHadSeenByThen) {
    // Turned back up at 0.3 s: looks up to 0.25 s cannot know it, whatever came after.
    Flight turned{{0, 2}, {3, -9.5f}, 0.3};
    SeenPath early = Watch(turned, 0.25);
    SeenPath later = Watch(turned, 0.6);
    auto before = early.LandingAt(0.25, kLine);
    auto after = later.LandingAt(0.25, kLine);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->x, after->x);
    EXPECT_EQ(before->time, after->time);
    // Once it has seen the ball come off the brick, nothing is falling any more.
    EXPECT_FALSE(later.LandingAt(0.6, kLine));
    ASSERT_TRUE(later.GuessAt(0.6));
    EXPECT_GT(later.GuessAt(0.6)->velocity.y, 0);
    EXPECT_GE(later.GuessAt(0.6)->runSince, 0.3 - 1e-6);
}

TEST(SeenPathTest, SaysNothingUntilItHasSeenAMove) {
    SeenPath path;
    EXPECT_FALSE(path.GuessAt(1));
    path.See(0, {1, 1});
    path.See(kLook, {1, 1});
    EXPECT_FALSE(path.GuessAt(1));
    path.See(2 * kLook, {1, 0.8f});
    auto guess = path.GuessAt(1);
    ASSERT_TRUE(guess);
    // Timed from where each position was first seen: the frame it stood still adds to the move.
    EXPECT_NEAR(guess->velocity.y, -0.2f / (2 * kLook), 1e-3);
    EXPECT_FALSE(path.LandingAt(1, 2));  // already below that line
}

}  // namespace
}  // namespace bt
