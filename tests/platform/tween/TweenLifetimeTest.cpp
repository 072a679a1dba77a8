/*
 * Checks when tweens end other than by running out: when their object is removed, when they are
 * killed, and when a callback starts a new one. The tests start tweens, step the engine in frames
 * of 1/60 s, and look at the values, the callbacks and the handles. Handles may outlive their
 * tweens and must stay usable.
 */
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "tests/platform/tween/TweenFixture.h"

namespace bt {
namespace {

class TweenLifetime : public TweenFixture {};

// Something with an animatable value that is freed with its object, as a UI image is.
struct Dimmer : Component {
    float alpha = 0;
};

TEST_F(TweenLifetime, TweensOfARemovedObjectDieQuietlyWithoutTouchingIt) {
    auto& doomed = GameObject::Create("doomed");
    auto& dimmer = doomed.AddComponent<Dimmer>();
    int writes = 0;
    bool completed = false;
    TweenHandle fade = Tween::To(
                           dimmer, [&dimmer] { return dimmer.alpha; },
                           [&dimmer, &writes](float a) {
                               dimmer.alpha = a;
                               ++writes;
                           },
                           1, 1)
                           .OnComplete([&] { completed = true; });
    // Paused and kept after its end, so only the removal of its object can finish it off.
    TweenHandle kept = DOScale(doomed.transform(), 0, 0.5f).SetAutoKill(false).Pause();
    auto& other = GameObject::Create("other");
    // A sequence that reaches the removed object later dies when it gets there.
    TweenHandle seq = Tween::Sequence(other)
                          .Append(DOScale(other.transform(), 2, 0.5f))
                          .Append(DOScale(doomed.transform(), 2, 0.5f))
                          .OnComplete([&] { completed = true; });
    // A third of a second: the fade is halfway through its work and the sequence is still in its
    // first step.
    Run(20);
    GameObject::Destroy(doomed);
    Run(1);
    // Counted one frame after Destroy, so a write made while the removal is still taking effect is
    // allowed. From here on there must be none.
    const int writesBeforeRemoval = writes;
    Run(60);
    EXPECT_EQ(writes, writesBeforeRemoval);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(seq.IsActive());
    // The sequence's first step ends at frame 30, after the removal, so it still finishes before
    // the sequence dies.
    EXPECT_EQ(other.transform().localScale().x, 2);
    EXPECT_EQ(engine.part<TweenManager>().size(), 0u);
    // Fields that outlive their tweens stay safe to use.
    fade.Restart();
    kept.Kill(true);
    TweenHandle never;
    never.SetLoops(3).Play();
    EXPECT_FALSE(never.IsActive());
}

TEST_F(TweenLifetime, KillStopsAtOnceOrFinishesFirst) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    int aDone = 0;
    DOLocalMoveX(a.transform(), 10, 1).OnComplete([&] { ++aDone; });
    TweenHandle aScale = DOScale(a.transform(), 2, 1);
    DOLocalMoveX(b.transform(), 10, 1);
    Run(30);
    // Counts the move and the scale of this object; the tween on b goes on.
    EXPECT_EQ(Tween::KillTweensOf(a), 2);
    EXPECT_FALSE(aScale.IsActive());
    const Vec3 stopped = a.transform().localPosition();
    Run(30);
    EXPECT_EQ(a.transform().localPosition(), stopped);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(b.transform().localPosition().x, 10);

    DOLocalMoveX(a.transform(), -5, 1).OnComplete([&] { ++aDone; });
    // Finishing first jumps to the end value and calls the callback at once, without a frame.
    EXPECT_EQ(Tween::KillTweensOf(a, true), 1);
    EXPECT_EQ(a.transform().localPosition().x, -5);
    EXPECT_EQ(aDone, 1);

    TweenHandle own = DOLocalMoveX(b.transform(), 0, 1);
    Run(1);
    own.Kill();
    EXPECT_FALSE(own.IsActive());
    const float x = b.transform().localPosition().x;
    Run(10);
    EXPECT_EQ(b.transform().localPosition().x, x);
}

TEST_F(TweenLifetime, ATweenMadeByACallbackStartsOnTheNextUpdate) {
    auto& o = GameObject::Create("o");
    Transform& t = o.transform();
    TweenHandle second;
    DOLocalMoveX(t, 1, 0.5f).OnComplete([&] {
        second = DOLocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear);
    });
    Run(30);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(t.localPosition().y, 0);
    Run(1);
    // One frame of a linear half-second move: (1/60) / 0.5 = 1/30.
    EXPECT_NEAR(t.localPosition().y, 1.0f / 30, 1e-4);
}

}  // namespace
}  // namespace bt
