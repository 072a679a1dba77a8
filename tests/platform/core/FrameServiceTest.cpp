/*
 * Checks callbacks registered with AddFrameService: their place in the frame, the clock they see
 * and their removal by id. Components and services write to one log, so the order of entries shows
 * the order of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace bt {
namespace {

struct StepLog : Component {
    explicit StepLog(std::vector<std::string>* into) : log(into) {}
    std::vector<std::string>* log;
    void Start() override { log->push_back("Start"); }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
};

class FrameServiceTest : public ::testing::Test {
  protected:
    FrameServiceTest() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        // Applied at once, because a load still pending would replace the test's objects in the
        // first Frame.
        engine.scenes().ApplyPendingLoad();
    }
    // Declared before the engine, so it is destroyed after the components that point to it.
    std::vector<std::string> log;
    Engine engine{std::make_unique<HeadlessBackend>()};
};

TEST_F(FrameServiceTest, RunsAfterStartWithThisFramesClockAndBeforeFixedSteps) {
    GameObject::Create("o").AddComponent<StepLog>(&log);
    double seen = -1;
    engine.AddFrameService([&] {
        log.push_back("service");
        seen = Time::unscaledTime;
    });
    // 0.05 s holds two fixed steps of 0.02 s, hence two FixedUpdate entries.
    engine.Frame(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "service", "FixedUpdate", "FixedUpdate"}));
    EXPECT_NEAR(seen, 0.05, 1e-6);
}

TEST_F(FrameServiceTest, RemovedServicesStopAndForeignIdsAreIgnored) {
    int a = 0;
    int b = 0;
    Engine::FrameServiceId first = engine.AddFrameService([&] { ++a; });
    Engine::FrameServiceId second = engine.AddFrameService([&] {
        ++b;
        // `second` is captured by reference: it has its value by the time a Frame runs this.
        engine.RemoveFrameService(second);
    });
    engine.RemoveFrameService(second + 100);
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);  // it removed itself while running
    engine.RemoveFrameService(first);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(a, 2);
}

}  // namespace
}  // namespace bt
