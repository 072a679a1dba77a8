#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace bt {
namespace {

// A game in miniature: physics-paced steps, a scaled and a real-time wait, a scaled and an
// unscaled tween.
struct Game : Component {
    int fixedSteps = 0;
    int updates = 0;
    bool scaledWaitOver = false;
    bool realtimeWaitOver = false;
    float scaledTween = 0;
    float unscaledTween = 0;

    void Start() override {
        StartRoutine(AfterScaledSecond());
        StartRoutine(AfterRealSecond());
        Tween::To(
            *this, [this] { return scaledTween; }, [this](float v) { scaledTween = v; }, 1, 1)
            .SetEase(Ease::Linear);
        Tween::To(
            *this, [this] { return unscaledTween; }, [this](float v) { unscaledTween = v; }, 1, 1)
            .SetEase(Ease::Linear)
            .SetUpdate(true);
    }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
    Routine AfterScaledSecond() {
        co_await Wait{1};
        scaledWaitOver = true;
    }
    Routine AfterRealSecond() {
        co_await WaitRealtime{1};
        realtimeWaitOver = true;
    }
};

class EngineSuspendTest : public ::testing::Test {
  protected:
    EngineSuspendTest() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
        // Held still by a frame service, as the ad network's pump does when it shows an ad.
        engine.AddFrameService([this] { engine.SetSuspended(holdStill); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
    }

    bool holdStill = false;
    Engine engine{std::make_unique<HeadlessBackend>()};
};

TEST_F(EngineSuspendTest, TheGameStandsWhileSuspendedAndGoesOnFromWhereItStood) {
    Game& game = GameObject::Create("game").AddComponent<Game>();
    Frames(30);
    ASSERT_EQ(game.fixedSteps, 25);
    ASSERT_NEAR(game.scaledTween, 0.5f, 1e-3);
    double gameTime = Time::time;

    holdStill = true;
    Frames(600);
    EXPECT_EQ(game.fixedSteps, 25);  // from the very frame the service held it
    EXPECT_EQ(Time::time, gameTime);
    EXPECT_EQ(Time::deltaTime, 0);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(game.scaledWaitOver);
    EXPECT_NEAR(game.scaledTween, 0.5f, 1e-3);
    // What runs on real time goes on, and so does every Update.
    EXPECT_EQ(game.updates, 630);
    EXPECT_TRUE(game.realtimeWaitOver);
    EXPECT_EQ(game.unscaledTween, 1);

    // Half a second was left of the wait and the tween when the game was held.
    holdStill = false;
    Frames(25);
    EXPECT_EQ(game.fixedSteps, 45);
    EXPECT_NEAR(game.scaledTween, 55.0f / 60, 1e-3);
    EXPECT_FALSE(game.scaledWaitOver);
    Frames(10);
    EXPECT_TRUE(game.scaledWaitOver);
    EXPECT_EQ(game.scaledTween, 1);
}

}  // namespace
}  // namespace bt
