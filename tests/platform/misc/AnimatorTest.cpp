/*
 * Checks an animator that maps trigger names to actions run on its own object. On a visible object
 * the action runs inside SetTrigger, without waiting for a frame; on a hidden one it is held back
 * until the object is shown again. The fixture's log records which trigger played on which object,
 * and in what order.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/misc/Animator.h"

namespace bt {
namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }
    // Registers a trigger that logs "<trigger>@<object>" each time it plays.
    void Log(Animator& animator, const std::string& trigger) {
        // The name is copied into the action, which outlives this call, while the log is reached
        // through the fixture.
        animator.AddTrigger(trigger, [this, trigger](GameObject& object) {
            log.push_back(trigger + "@" + object.name);
        });
    }
    Engine engine{std::make_unique<HeadlessBackend>()};
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, TriggerRunsItsActionOnTheAnimatorsObjectAndUnknownOnesAreIgnored) {
    auto& animator = GameObject::Create("Bread").AddComponent<Animator>();
    Log(animator, "work");
    Log(animator, "pop");

    animator.SetTrigger("work");
    // Neither "idle" nor "Work" was registered: names are case-sensitive, and a miss leaves no
    // entry in the log.
    animator.SetTrigger("idle");
    animator.SetTrigger("Work");
    animator.SetTrigger("pop");
    animator.SetTrigger("pop");
    EXPECT_EQ(log, (std::vector<std::string>{"work@Bread", "pop@Bread", "pop@Bread"}));
    EXPECT_EQ(animator.state(), "pop");

    // Adding a name that is already there replaces its action instead of running both.
    animator.AddTrigger("work", [this](GameObject&) { log.push_back("replaced"); });
    animator.SetTrigger("work");
    EXPECT_EQ(log.back(), "replaced");
}

TEST_F(AnimatorTest, TriggerOnHiddenObjectPlaysOnceWhenItIsShown) {
    auto& look = GameObject::Create("built");
    auto& animator = GameObject::Create("ani", &look).AddComponent<Animator>();
    Log(animator, "work");
    engine.Frame(1.0f / 60);

    look.SetActive(false);
    // Two requests while hidden merge into one playback. The second frame after showing proves
    // that it is not repeated.
    animator.SetTrigger("work");
    animator.SetTrigger("work");
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(log.empty());

    look.SetActive(true);
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"work@ani"}));
}

}  // namespace
}  // namespace bt
