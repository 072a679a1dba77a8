#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeptInstance.h"
#include "platform/core/SceneManager.h"

namespace bt {
namespace {

// A manager that does more on waking than take the slot, as most do.
struct Manager : InstanceSlot<Manager> {
    void Awake() override {
        InstanceSlot::Awake();
        ++woken;
    }
    int woken = 0;
};

// An app-wide object that every scene builds one of.
struct Keeper : KeptInstance<Keeper> {
    void Start() override { ++started; }
    int started = 0;
};

Keeper& BuildKeeper() {
    return GameObject::Create("Keeper").AddComponent<Keeper>();
}

class InstanceSlotTest : public ::testing::Test {
  protected:
    InstanceSlotTest() {
        engine.scenes().Register(0, "First", [](Scene&) { BuildKeeper(); });
        engine.scenes().Register(1, "Second", [](Scene&) { BuildKeeper(); });
        engine.scenes().LoadScene(0);
        Frame();
    }
    void Frame() { engine.Frame(1.0f / 60); }
    Engine engine{std::make_unique<HeadlessBackend>()};
};

TEST_F(InstanceSlotTest, TheSlotNamesTheLastToWakeUntilThatOneIsDestroyed) {
    auto& older = GameObject::Create("older").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance, nullptr);  // taken on waking, not on creation
    Frame();
    EXPECT_EQ(Manager::Instance, &older);
    EXPECT_EQ(older.woken, 1);
    auto& newer = GameObject::Create("newer").AddComponent<Manager>();
    Frame();
    EXPECT_EQ(Manager::Instance, &newer);
    GameObject::Destroy(older.gameObject());
    Frame();
    EXPECT_EQ(Manager::Instance, &newer);  // the older one leaves the newer in place
    GameObject::Destroy(newer.gameObject());
    Frame();
    EXPECT_EQ(Manager::Instance, nullptr);
}

TEST_F(InstanceSlotTest, TheFirstKeeperSurvivesLoadsAndEveryLaterCopyRemovesItself) {
    Keeper* first = Keeper::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->gameObject(), engine.scenes().persistentScene().Find("Keeper"));
    for (int scene : {1, 0}) {
        SCOPED_TRACE(scene);
        engine.scenes().LoadScene(scene);
        Frame();  // the copy wakes, sees the slot taken and goes at the frame's end
        EXPECT_EQ(engine.scenes().activeScene().Find("Keeper"), nullptr);
        EXPECT_EQ(Keeper::Instance, first);
        EXPECT_EQ(first->started, 1);
    }
    GameObject::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(Keeper::Instance, nullptr);
    engine.scenes().LoadScene(1);
    Frame();  // with the slot free, the next scene's copy is the one kept
    ASSERT_NE(Keeper::Instance, nullptr);
    EXPECT_EQ(Keeper::Instance->started, 1);
}

TEST(InstanceSlot, ShuttingTheEngineDownEmptiesTheSlotOfAKeptObject) {
    {
        Engine engine{std::make_unique<HeadlessBackend>()};
        engine.scenes().Register(0, "First", [](Scene&) { BuildKeeper(); });
        engine.scenes().LoadScene(0);
        engine.Frame(1.0f / 60);
        ASSERT_NE(Keeper::Instance, nullptr);
    }
    EXPECT_EQ(Keeper::Instance, nullptr);
}

}  // namespace
}  // namespace bt
