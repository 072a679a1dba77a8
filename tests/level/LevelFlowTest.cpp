#include <gtest/gtest.h>

#include "level/Ball.h"
#include "level/BlockManager.h"
#include "level/ColliderSize.h"
#include "level/LevelState.h"
#include "level/Prop.h"
#include "level/UIManager.h"
#include "platform/core/Find.h"
#include "platform/core/Templates.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

class LevelFlowTest : public LevelFixture {
  protected:
    // Breaks every brick of the field as the bricks themselves would report it.
    void BreakAll() {
        BlockManager& count = *BlockManager::Instance;
        for (int left = count.blocks; left > 0; --left) count.BlockGetDestroy();
    }
    ColliderSize& Arena() { return *FindObjectOfType<ColliderSize>(); }
    // An object entering the lose area, built like the level's own balls and pickups.
    Collider& Faller(const std::string& name, bool ball, bool prop) {
        GameObject& o = GameObject::Create(name);
        if (ball) o.AddComponent<Ball>();
        if (prop) o.AddComponent<Prop>();
        return o.AddComponent<CircleCollider2D>();
    }
};

TEST_F(LevelFlowTest, TheWinIsRecordedOnceThenThePanelOpensAndRevealsTheStars) {
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetInt("Star", 5);
    StartLevel();
    UIManager::Instance->starNum = 2;
    BreakAll();
    EXPECT_TRUE(LevelState::Instance->gameOver());
    EXPECT_EQ(PlayerPrefs::GetInt("Star"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);
    EXPECT_EQ(Played("win"), 1);
    // A late brick and a late last ball change nothing.
    BlockManager::Instance->BlockGetDestroy();
    Arena().Lose();
    EXPECT_EQ(PlayerPrefs::GetInt("Star"), 7);
    EXPECT_EQ(Played("lose"), 0);

    Frames(55);
    EXPECT_FALSE(Find("win")->activeSelf());
    Frames(10);  // 1 s after the last brick
    EXPECT_TRUE(Find("win")->activeSelf());
    Frames(60);
    EXPECT_EQ(Played("star"), 2);
    EXPECT_EQ(BlockManager::Instance->starNum, 2);
}

TEST_F(LevelFlowTest, WinningAdvancesTheLevelWrapsAfterTheLastAndMarksIntroducedKinds) {
    struct Case {
        int level;
        int nextLevel;
        const char* propKey;  // nullptr: no kind is introduced there
    };
    for (const Case& c : {Case{1, 2, "Prop2"}, Case{6, 7, "Prop1"}, Case{41, 42, "Prop9"},
                          Case{100, 1, nullptr}, Case{2, 3, nullptr}}) {
        SCOPED_TRACE(c.level);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", c.level);
        StartLevel();
        BreakAll();
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), c.nextLevel);
        int propKeys = 0;
        for (int k = 1; k <= 9; ++k) propKeys += PlayerPrefs::HasKey("Prop" + std::to_string(k));
        EXPECT_EQ(propKeys, c.propKey ? 1 : 0);
        if (c.propKey) {
            EXPECT_EQ(PlayerPrefs::GetInt(c.propKey), 1);
        }
        app.reset();
    }
}

TEST_F(LevelFlowTest, OnlyTheLastBallFallingOutLosesTheLevel) {
    StartLevel();
    ColliderSize& arena = Arena();
    // The ball on the paddle is the one Ball so far; a second one joins the level.
    Collider& extra = Faller("ball(Clone)", true, false);
    arena.OnTriggerEnter(extra);
    EXPECT_FALSE(LevelState::Instance->gameOver());
    Frames(1);

    // Neither the wrecking ball nor a pickup without a ball can lose the level.
    arena.OnTriggerEnter(*Templates::Instantiate("destroy").GetComponent<Collider>());
    arena.OnTriggerEnter(Faller("prop", false, true));
    EXPECT_FALSE(LevelState::Instance->gameOver());

    LevelState::Instance->SetFlame(true);
    Collider& last = *FindObjectOfType<Ball>()->gameObject().GetComponent<Collider>();
    last.gameObject().GetComponent<Ball>()->kind = Prop_Type::Flame;
    arena.OnTriggerEnter(last);
    EXPECT_FALSE(LevelState::Instance->isFlame());
    EXPECT_TRUE(LevelState::Instance->gameOver());
    EXPECT_EQ(Played("lose"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Star"));
    Frames(40);
    EXPECT_TRUE(Find("lose")->activeSelf());
    EXPECT_NEAR(Find("lose")->transform().localScale.x, 1, 1e-3);
}

TEST_F(LevelFlowTest, ABallThatReallyFallsThroughTheBottomIsCaught) {
    StartLevel();
    GameObject& ball = *Find("ball(Clone)");
    ball.SetParent(nullptr);
    ball.transform().localPosition = {2.4f, -3, 0};  // beside the paddle
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.isKinematic = false;
    body.SetVelocity({0, -8});
    Frames(90);
    EXPECT_TRUE(LevelState::Instance->gameOver());
    EXPECT_EQ(Played("lose"), 1);
}

}  // namespace
}  // namespace bt
