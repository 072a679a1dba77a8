/*
 * Checks how tweens run over time: where they are at a given frame, how loops, rotation and time
 * scale affect them, and how a kept tween restarts. Each test starts tweens on fresh objects, runs
 * a counted number of frames through the fixture, and reads the transforms. At the usual 1/60 s
 * per frame, 60 frames make one second, so expected values follow from the frame count.
 */
#include <utility>
#include <vector>

#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace bt {
namespace {

class TweenPlayback : public TweenFixture {};

TEST_F(TweenPlayback, MovesLandExactlyOnTheirEndAtTheirDuration) {
    auto& local = GameObject::Create("local");
    TweenHandle move = DOLocalMove(local.transform(), {2, 4, 0}, 1.0f);
    auto& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(90);
    auto& world = GameObject::Create("world", &parent);
    // The target is in world space. The moved and turned parent makes a local move to the same
    // numbers end somewhere else.
    DOMove(world.transform(), {1, 2, 0}, 1.0f);

    Run(30);
    // The library's default ease is out-quad: three quarters of the way at half time.
    EXPECT_NEAR(local.transform().localPosition().x, 1.5f, 1e-4);
    // Frame 59 is one short of the full second, so the tween must neither be finished nor have
    // reached its end.
    Run(29);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_NE(local.transform().localPosition(), (Vec3{2, 4, 0}));
    Run(1);
    EXPECT_EQ(local.transform().localPosition(), (Vec3{2, 4, 0}));
    EXPECT_NEAR(world.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(world.transform().position().y, 2, 1e-4);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(engine.part<TweenManager>().size(), 0u);

    // 50 float frames of 1/50 s add up a hair short of 1 s; the tween still ends on frame 50.
    TweenHandle slow = DOLocalMoveX(local.transform(), 0, 1.0f);
    Run(50, 1.0f / 50);
    EXPECT_EQ(local.transform().localPosition().x, 0);
    EXPECT_FALSE(slow.IsActive());
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<std::pair<int, float>> samples;  // frame -> x of a linear 0 -> 10 in 1 s
};

TEST_F(TweenPlayback, LoopsRestartPingPongOrStackTheirChange) {
    // Restart at frame 165 is 45 frames into its third loop, so 7.5. Ping-pong at 75 is 15 frames
    // into the way back, 10 - 2.5 = 7.5. Incremental at 90 has one full loop of 10 behind it plus
    // 5.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 3, {{30, 5}, {90, 5}, {165, 7.5f}, {180, 10}}},
        {"ping-pong", LoopType::PingPong, 2, {{30, 5}, {75, 7.5f}, {105, 2.5f}, {120, 0}}},
        {"incremental", LoopType::Incremental, 3, {{30, 5}, {90, 15}, {150, 25}, {180, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = GameObject::Create(c.name);
        TweenHandle tween =
            DOLocalMoveX(o.transform(), 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        const int first = frame;
        for (auto [at, x] : c.samples) {
            // Runs only the frames still missing, 60 of them between samples 30 and 90, so the
            // samples must be in rising order.
            Run(first + at - frame);
            EXPECT_NEAR(o.transform().localPosition().x, x, 1e-3) << "at frame " << at;
        }
        // The last sample of each case falls on the end of its last loop, such as 3 * 60 = 180, so
        // the tween is over by then.
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenPlayback, RotationTakesTheFullTurnAndAnEndlessSpinnerKeepsAdding) {
    auto& star = GameObject::Create("star");
    DOLocalRotate(star.transform(), 360, 1).SetEase(Ease::Linear);
    auto& spinner = GameObject::Create("spinner");
    TweenHandle spin = DOLocalRotate(spinner.transform(), 180, 1)
                           .SetEase(Ease::Linear)
                           .SetLoops(-1, LoopType::Incremental)
                           .SetAutoKill(false);
    Run(30);
    EXPECT_NEAR(star.transform().localRotation(), 180, 1e-3);
    Run(150);
    // 180 frames are three loops of 180 degrees, and the angle is read as 540 without being
    // wrapped at 360.
    EXPECT_NEAR(spinner.transform().localRotation(), 540, 1e-3);
    EXPECT_TRUE(spin.IsPlaying());
}

TEST_F(TweenPlayback, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    auto& scaled = GameObject::Create("scaled");
    DOLocalMoveX(scaled.transform(), 10, 1).SetEase(Ease::Linear);
    auto& unscaled = GameObject::Create("unscaled");
    DOLocalMoveX(unscaled.transform(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale = 0;
    Run(30);
    EXPECT_EQ(scaled.transform().localPosition().x, 0);
    EXPECT_NEAR(unscaled.transform().localPosition().x, 5, 1e-3);
    // The scale is static, not part of a tween, so it has to be set back for the scaled tween to
    // move in the second half.
    Time::timeScale = 1;
    Run(30);
    EXPECT_NEAR(scaled.transform().localPosition().x, 5, 1e-3);
    EXPECT_EQ(unscaled.transform().localPosition().x, 10);
}

TEST_F(TweenPlayback, KeptTweenRestartsFromTheValuesOfItsFirstPlay) {
    auto& panel = GameObject::Create("panel");
    Transform& t = panel.transform();
    TweenHandle open =
        DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetAutoKill(false).SetUpdate(true).Pause();
    t.SetLocalPosition({2, 0, 0});  // after creation but before the first play: this is the start
    Run(10);
    EXPECT_EQ(t.localPosition().x, 2);
    EXPECT_FALSE(open.IsPlaying());

    open.Restart();
    // The start value is taken at this first play, so the tween runs from 2 to 10.
    Run(60);
    EXPECT_EQ(t.localPosition().x, 10);
    EXPECT_TRUE(open.IsComplete());

    t.SetLocalPosition({7, 0, 0});
    Run(5);
    EXPECT_EQ(t.localPosition().x, 7);  // a finished tween leaves its property alone
    open.Restart();
    // Restart puts the start value back at once, before any frame runs, and drops the 7 written
    // from outside.
    EXPECT_EQ(t.localPosition().x, 2);
    Run(30);
    // Halfway from the remembered start: 2 + (10 - 2) * 0.5 = 6.
    EXPECT_NEAR(t.localPosition().x, 6, 1e-3);
}

}  // namespace
}  // namespace bt
