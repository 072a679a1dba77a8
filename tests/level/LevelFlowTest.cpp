#include <gtest/gtest.h>

#include "level/Ball.h"
#include "level/BlockManager.h"
#include "level/ColliderSize.h"
#include "level/GameBtnManager.h"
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
    // The three ways a level can end, reported as the level itself would.
    enum class Ending { LastBrick, LastBall, Clock };
    void Report(Ending ending) {
        switch (ending) {
            case Ending::LastBrick:
                BreakAll();
                break;
            case Ending::LastBall:
                // The ball waiting on the paddle is the level's only Ball.
                Arena().Lose();
                break;
            case Ending::Clock:
                GameBtnManager::Instance->EasyClose();  // declining easy mode starts the clock
                UIManager::Instance->timer = 0.01f;
                UIManager::Instance->FixedUpdate();
                break;
        }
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

TEST_F(LevelFlowTest, TwoEndingsInOneStepEndTheLevelOnceAsTheFirstSays) {
    struct Case {
        const char* what;
        Ending first;
        Ending second;
        bool won;
        int loseSounds;  // only losing the last ball sounds
    };
    const Case cases[] = {
        {"last brick, then last ball", Ending::LastBrick, Ending::LastBall, true, 0},
        {"last ball, then last brick", Ending::LastBall, Ending::LastBrick, false, 1},
        {"clock, then last brick", Ending::Clock, Ending::LastBrick, false, 0},
        {"last brick, then clock", Ending::LastBrick, Ending::Clock, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", 2);
        StartLevel();
        // Both reports come in before the frame's updates, as from one physics step.
        Report(c.first);
        Report(c.second);
        LevelState& level = *LevelState::Instance;
        EXPECT_EQ(level.phase(), c.won ? LevelState::Phase::Won : LevelState::Phase::Lost);
        EXPECT_EQ(Played("win"), c.won ? 1 : 0);
        EXPECT_EQ(Played("lose"), c.loseSounds);
        EXPECT_EQ(PlayerPrefs::HasKey("Star"), c.won);
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), c.won ? 3 : 2);

        float timer = UIManager::Instance->timer;
        Frames(70);
        EXPECT_FALSE(level.gameStart()) << "an ended level's clock stays stopped";
        EXPECT_EQ(UIManager::Instance->timer, timer);
        EXPECT_EQ(Find("win")->activeSelf(), c.won);
        EXPECT_EQ(Find("lose")->activeSelf(), !c.won);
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
    EXPECT_NEAR(Find("lose")->transform().localScale().x, 1, 1e-3);
}

TEST_F(LevelFlowTest, ABallThatReallyFallsThroughTheBottomIsCaught) {
    StartLevel();
    GameObject& ball = *Find("ball(Clone)");
    ball.SetParent(nullptr);
    ball.transform().SetLocalPosition({2.4f, -3, 0});  // beside the paddle
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.isKinematic = false;
    body.SetVelocity({0, -8});
    Frames(90);
    EXPECT_TRUE(LevelState::Instance->gameOver());
    EXPECT_EQ(Played("lose"), 1);
}

}  // namespace
}  // namespace bt
