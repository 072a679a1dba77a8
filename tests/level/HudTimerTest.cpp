/*
 * Runs the real level scene and checks what UIManager does with the countdown: label, bar, stars,
 * time-out and building income, and also the help panel and the skins it shows. Preferences have
 * to be written before StartLevel, and the clock stands until StartClock or a closed panel lets it
 * run. After that the tests mostly call FixedUpdate by hand to move time in exact steps, and use
 * Frames where an animation must finish. Looping tests give each case a new store and a new app.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/GameBtnManager.h"
#include "level/LevelState.h"
#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/DataManager.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

class HudTimerTest : public LevelFixture {
  protected:
    // Looked up on each call, because the looping tests destroy the app and start another level,
    // after which a kept reference would dangle.
    UIManager& Hud() { return *UIManager::Instance; }
    // Declines easy mode, which starts the clock outside introduction levels.
    void StartClock() {
        GameBtnManager::Instance->EasyClose();
        // A fatal check inside a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(LevelState::Instance->gameStart());
    }
    // One running step that leaves exactly `left` seconds.
    void StepTo(float left) {
        // Adds the step that FixedUpdate is about to take off. The comparison below is exact, so a
        // value that does not survive this float addition and subtraction unchanged fails here,
        // before the test's own checks.
        Hud().timer = left + Time::fixedDeltaTime;
        Hud().FixedUpdate();
        ASSERT_EQ(Hud().timer, left);
    }
    std::string Label() { return Hud().time->text; }
};

TEST_F(HudTimerTest, TheLabelWaitsThenFirstShowsTheLimitLessOneSecond) {
    struct Case {
        int bonus;
        const char* waiting;
        const char* first;
    };
    // The limit is 300 s plus the stored GameTime. For a bonus of 15 the label waits at 05:15; one
    // step of 0.02 s leaves 314.98, and dropping the fraction gives 314 s, shown as 05:14.
    for (const Case& c : {Case{0, "05:00", "04:59"}, Case{15, "05:15", "05:14"}}) {
        SCOPED_TRACE(c.bonus);
        // An empty store keeps one case's keys out of the next. Assigning it destroys the previous
        // store, so PlayerPrefs has to be pointed at the new one before any key is written.
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", 2);
        PlayerPrefs::SetInt("GameTime", c.bonus);
        StartLevel();
        // Half a second of frames, during which the clock must not move because no panel has been
        // closed.
        Frames(30);
        EXPECT_EQ(Label(), c.waiting);
        EXPECT_EQ(Hud().timer, 300.0f + static_cast<float>(c.bonus));
        StartClock();
        Hud().FixedUpdate();
        EXPECT_EQ(Label(), c.first);
        EXPECT_NEAR(Hud().progress->fillAmount, (299.98f + c.bonus) / (300.0f + c.bonus), 1e-6);
        // Ends this level while its store still exists; the next case replaces the store first
        // thing.
        app.reset();
    }
}

TEST_F(HudTimerTest, StarsGoBelowTheirBandsAndNeverComeBack) {
    PlayerPrefs::SetInt("Level", 2);
    StartLevel();
    StartClock();
    struct Case {
        float left;
        int stars;
    };
    // Each pair of values sits on either side of a limit, one step apart. Exactly 195 s still
    // keeps three stars and 194.98 s leaves two; exactly 90 s keeps two and 89.98 s leaves one.
    for (const Case& c : {Case{195, 3}, Case{194.98f, 2}, Case{90, 2}, Case{89.98f, 1}}) {
        SCOPED_TRACE(c.left);
        StepTo(c.left);
        EXPECT_EQ(Hud().starNum, c.stars);
    }
    Frames(35);  // the leaving stars turn and shrink for 0.5 s, then hide
    EXPECT_TRUE(Find("stars0")->activeSelf());
    EXPECT_FALSE(Find("stars1")->activeSelf());
    EXPECT_FALSE(Find("stars2")->activeSelf());
    EXPECT_NEAR(Find("stars2")->transform().localRotation(), 180, 1e-3);

    // 250 s lies in the three-star range again, so a count worked out afresh from the timer would
    // return to 3.
    StepTo(250);
    EXPECT_EQ(Hud().starNum, 1);
    EXPECT_FALSE(Find("stars2")->activeSelf());
}

TEST_F(HudTimerTest, TimeOutLosesQuietlyAndOpensTheLosePanelOnce) {
    PlayerPrefs::SetInt("Level", 2);
    StartLevel();
    StartClock();
    // The first step leaves about 0.01 s, which already reads 00:00 although the level still runs.
    // The second would go below zero, so the timer is held at exactly 0 and the level is lost.
    Hud().timer = 0.03f;
    Hud().FixedUpdate();
    EXPECT_EQ(Label(), "00:00");
    Hud().FixedUpdate();
    EXPECT_TRUE(LevelState::Instance->gameOver());
    EXPECT_EQ(Hud().timer, 0);
    EXPECT_EQ(Hud().starNum, 0);
    EXPECT_EQ(Hud().progress->fillAmount, 0);
    EXPECT_EQ(Label(), "00:00");
    EXPECT_EQ(Played("lose"), 0);

    Frames(40);
    GameObject& lose = *Find("lose");
    EXPECT_TRUE(lose.activeSelf());
    EXPECT_NEAR(lose.transform().localScale().x, 1, 1e-3);
    EXPECT_FALSE(Find("stars0")->activeSelf());
    // A second opening would replay the panel from scale 0.
    Hud().FixedUpdate();
    Frames(2);
    EXPECT_NEAR(lose.transform().localScale().x, 1, 1e-3);
}

TEST_F(HudTimerTest, BuiltBuildingsPayOncePerRunningSecondOnly) {
    PlayerPrefs::SetInt("Level", 2);
    PlayerPrefs::SetInt("Coin", 100);
    // The building flags are stored as the text "true" or "false", not as numbers. Sugar is given
    // a large income but is not built, so paying it by mistake would show clearly in the coin
    // count.
    PlayerPrefs::SetString("BreadBuilds", "true");
    PlayerPrefs::SetString("CheeseBuilds", "true");
    PlayerPrefs::SetString("SugarBuilds", "false");
    PlayerPrefs::SetInt("BreadIncome", 3);
    PlayerPrefs::SetInt("CheeseIncome", 4);
    PlayerPrefs::SetInt("SugarIncome", 50);
    StartLevel();
    EXPECT_TRUE(DataManager::Instance->isBread);
    EXPECT_TRUE(DataManager::Instance->isCheese);
    EXPECT_FALSE(DataManager::Instance->isSugar);
    EXPECT_FALSE(DataManager::Instance->isHamburger);

    Frames(120);  // the easy-mode offer holds the clock and the income
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 100);
    EXPECT_EQ(Hud().timer, 300);

    StartClock();
    // 55 steps of 0.02 s make 1.1 s, which pays once: 100 + 3 + 4 = 107. The 50 steps after that
    // reach 2.1 s and pay a second time, giving 114. Stopping 0.1 s past each full second keeps
    // float rounding from deciding the result.
    for (int i = 0; i < 55; ++i) Hud().FixedUpdate();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 107);
    for (int i = 0; i < 50; ++i) Hud().FixedUpdate();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 114);

    // Two more seconds of steps after the loss must pay nothing.
    LevelState::Instance->ReportLoss();
    for (int i = 0; i < 100; ++i) Hud().FixedUpdate();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 114);
}

TEST_F(HudTimerTest, TheHelpPanelOpensOnlyForAKindNotYetOwned) {
    struct Case {
        int level;
        const char* owned;  // a "Prop" key already set, or nullptr
        bool help;
        bool running;  // the clock runs before any panel is closed
        int num;
    };
    // A kind's index is one below the number in its key: level 1 introduces index 1, whose key is
    // Prop2. Owning Prop1 therefore does not suppress the help at level 41, which introduces index
    // 8. Levels 2 and 5 introduce nothing, and there the clock waits for the easy-mode offer.
    for (const Case& c : {Case{1, nullptr, true, false, 1}, Case{1, "Prop2", false, true, 1},
                          Case{6, nullptr, true, false, 0}, Case{41, "Prop1", true, false, 8},
                          Case{2, nullptr, false, false, 0}, Case{5, nullptr, false, false, 0}}) {
        SCOPED_TRACE(c.level);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", c.level);
        if (c.owned) PlayerPrefs::SetInt(c.owned, 1);
        StartLevel();
        Frames(40);
        GameObject& help = *Find("explanation");
        EXPECT_EQ(help.activeSelf(), c.help);
        EXPECT_EQ(LevelState::Instance->gameStart(), c.running);
        // Also 0 when the level introduces nothing, so this index alone does not tell whether a
        // help panel is due.
        EXPECT_EQ(Hud().num, c.num);
        if (c.help) {
            EXPECT_NEAR(help.transform().localScale().x, 1, 1e-3);
            EXPECT_EQ(Hud().text->text,
                      DataManager::Instance->propExplanation[static_cast<size_t>(c.num)]);
            // Without this check, an empty table entry and an empty label would pass as equal.
            EXPECT_FALSE(Hud().text->text.empty());
            EXPECT_EQ(Hud().img->sprite, "sprites/ball/ball" + std::to_string(c.num) + ".svg");
        }
        app.reset();
    }
}

TEST_F(HudTimerTest, TheLevelWearsTheStoredSkins) {
    struct Case {
        int background;
        int plate;
        int shownBackground;
        int shownPlate;
    };
    // A number the shop never stores falls back to the default look instead of reading past
    // the tables.
    for (const Case& c : {Case{3, 5, 3, 5}, Case{26, 0, 26, 0}, Case{99, -1, 0, 0}}) {
        SCOPED_TRACE(c.background);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", 2);
        PlayerPrefs::SetInt("BackgroundSkin", c.background);
        PlayerPrefs::SetInt("PlateSkin", c.plate);
        StartLevel();
        // One background number selects four sprites, so 26 has to appear in the backdrop, both
        // bar parts and the top strip. The plate has its own number.
        std::string b = std::to_string(c.shownBackground);
        EXPECT_EQ(Hud().background->sprite, "sprites/background/background" + b + ".svg");
        EXPECT_EQ(Hud().progressBar0->sprite, "sprites/hud/progressBar0_" + b + ".svg");
        EXPECT_EQ(Hud().progressBar1->sprite, "sprites/hud/progressBar1_" + b + ".svg");
        EXPECT_EQ(Hud().top->sprite, "sprites/hud/top" + b + ".svg");
        EXPECT_EQ(Hud().plate->sprite,
                  "sprites/plate/plate" + std::to_string(c.shownPlate) + ".svg");
        app.reset();
    }
}

}  // namespace
}  // namespace bt
