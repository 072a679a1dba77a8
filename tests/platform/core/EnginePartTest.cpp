/*
 * Checks when the engine calls the hooks of its parts, relative to component hooks and to scene
 * loads. Parts and components append to one shared list, `heard`, which the tests compare with the
 * expected order. Each test runs on a headless backend and on one that reports it is not headless,
 * since DrawFrame is expected only on the latter. The fixture leaves its scene load pending, so
 * the first Frame of each test applies it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace bt {
namespace {

// Outlives each test, so the fixture's constructor empties it.
std::vector<std::string> heard;

struct HookLog : EnginePart {
    void BeforeEvents() override { heard.push_back("BeforeEvents"); }
    void AfterEvents() override { heard.push_back("AfterEvents"); }
    void SceneChanged(Backend&) override { heard.push_back("SceneChanged"); }
    void FixedStep(float seconds) override {
        // to_string gives six decimals, "0.020000"; the cut leaves "0.02".
        heard.push_back("FixedStep " + std::to_string(seconds).substr(0, 4));
    }
    void Advance(float, float) override { heard.push_back("Advance"); }
    void DrawFrame(const SceneManager&, Backend&) override { heard.push_back("DrawFrame"); }
};

struct ComponentLog : Component {
    void FixedUpdate() override { heard.push_back("FixedUpdate"); }
    void Update() override { heard.push_back("Update"); }
    void LateUpdate() override { heard.push_back("LateUpdate"); }
};

// Made by another part's hook, in the middle of a round over the parts.
struct Latecomer : EnginePart {
    void Advance(float, float) override { heard.push_back("Latecomer"); }
};
struct Summoner : EnginePart {
    // Asking for a part that does not exist yet creates it, here while the Advance round is under
    // way.
    void Advance(float, float) override { (void)Engine::Current().part<Latecomer>(); }
};

// A backend someone looks at: frames are drawn.
struct LookedAtBackend : HeadlessBackend {
    [[nodiscard]] bool headless() const override { return false; }
};

class EnginePartTest : public ::testing::TestWithParam<bool> {
  protected:
    EnginePartTest() {
        heard.clear();
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
    }
    static std::unique_ptr<Backend> MakeBackend() {
        if (GetParam()) return std::make_unique<HeadlessBackend>();
        return std::make_unique<LookedAtBackend>();
    }
    // Built by its initializer before the constructor's body runs, which is why the body can
    // already register scenes.
    Engine engine{MakeBackend()};
};

TEST_P(EnginePartTest, HooksRunAtTheirPlacesInTheFrame) {
    HookLog& part = engine.part<HookLog>();
    EXPECT_EQ(&engine.part<HookLog>(), &part) << "one part of a kind per engine";
    engine.Frame(0.001f);  // applies the pending load; the component comes after it
    GameObject::Create("o").AddComponent<ComponentLog>();
    heard.clear();
    // With the 0.001 s of the first frame, at most 0.026 s is waiting, too little for a second
    // step.
    engine.Frame(0.025f);  // one fixed step of 0.02 s

    std::vector<std::string> expected{"BeforeEvents",   "AfterEvents", "FixedUpdate",
                                      "FixedStep 0.02", "Update",      "Advance",
                                      "LateUpdate"};
    if (!GetParam()) expected.push_back("DrawFrame");
    EXPECT_EQ(heard, expected);
}

TEST_P(EnginePartTest, ASceneChangeIsToldOnceWhenTheNewSceneComesIn) {
    (void)engine.part<HookLog>();
    engine.Frame(0.01f);
    engine.Frame(0.01f);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "SceneChanged"), 1);
}

TEST_P(EnginePartTest, APartMadeByAHookJoinsThatVeryRound) {
    (void)engine.part<Summoner>();
    engine.Frame(0.01f);
    // Summoner logs nothing itself, so the single entry is Latecomer's own Advance in the frame
    // that created it.
    EXPECT_EQ(heard, (std::vector<std::string>{"Latecomer"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, EnginePartTest, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? "Headless" : "LookedAt"; });

}  // namespace
}  // namespace bt
