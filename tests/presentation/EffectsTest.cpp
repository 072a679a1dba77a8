/*
 * Plays the small timed effects of the town and level scenes on the headless engine and checks
 * them at chosen frames. The town tests cover the income pop-up, the pulsing zoom and the delayed
 * pop; the level test covers the time bonus label. Tests that loop over cases start each round
 * with a fresh in-memory store, set the saved values before the scene opens, and drop the app at
 * the end of the round.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "presentation/Delay.h"
#include "presentation/FloatUp.h"
#include "presentation/ZoomIn.h"
#include "state/Build.h"
#include "tests/level/LevelFixture.h"
#include "tests/town/IncomeFixture.h"
#include "town/MainBtnManager.h"

namespace bt {
namespace {

using TownEffectsTest = IncomeFixture;

TEST_F(TownEffectsTest, AnIncomePopUpPaysItsBuildingOnceAtItsStartAndFloatsAway) {
    struct Case {
        const char* parent;
        std::optional<Build> payer;  // as the building's income tells it
        int paid;
        const char* label;
    };
    // The second pop-up has no payer, so it must leave the 100 coins alone and show an empty
    // label, although BreadIncome is still saved as 12.
    for (const Case& c : {Case{"Bread", Build::Bread, 12, "+12"}, Case{"Shed", {}, 0, ""}}) {
        SCOPED_TRACE(c.parent);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Coin", 100);
        PlayerPrefs::SetInt("BreadIncome", 12);
        Open();
        // A wrong text to begin with shows that the pop-up rewrites the counter even when it pays
        // nothing.
        MainBtnManager::Instance->coinNum->text = "stale";
        GameObject& under = GameObject::Create(c.parent, Find("Canvas"));
        GameObject& popUp = Templates::Instantiate("income", {}, &under);
        // The payer must be set before the first frame runs, since the payment is expected within
        // that frame.
        popUp.GetComponent<FloatUp>()->payer = c.payer;
        Frames(1);
        EXPECT_EQ(Coins(), 100 + c.paid);
        EXPECT_EQ(MainBtnManager::Instance->coinNum->text, std::to_string(100 + c.paid));
        EXPECT_EQ(popUp.GetComponent<Text>()->text, c.label);
        Frames(30);
        EXPECT_EQ(Coins(), 100 + c.paid);  // once, not per frame
        EXPECT_NEAR(popUp.transform().localPosition().y, 160, 12);
        Frames(32);
        EXPECT_TRUE(All("income(Clone)").empty());
        // The app has to go before the next round replaces the store it was running on.
        app.reset();
    }
}

TEST_F(TownEffectsTest, ZoomInPulsesToItsSizeAndBackOnGameTime) {
    Open();
    GameObject& pulse = GameObject::Create("pulse");
    auto& zoom = pulse.AddComponent<ZoomIn>();
    zoom.size = 1.2f;
    zoom.speed = 1;
    Frames(1);
    struct Case {
        int frames;
        float scale;
    };
    // The frame counts add up: the checks fall 30, 60, 120 and 150 frames after the first one. At
    // speed 1 the scale takes a second to climb from 1 to 1.2 and another to return, so 150 frames
    // is halfway up the second pulse.
    for (const Case& c : {Case{30, 1.1f}, Case{30, 1.2f}, Case{60, 1.0f}, Case{30, 1.1f}}) {
        Frames(c.frames);
        EXPECT_NEAR(pulse.transform().localScale().x, c.scale, 0.02f);
        EXPECT_EQ(pulse.transform().localScale().z, pulse.transform().localScale().x);
    }
    float held = pulse.transform().localScale().x;
    // With game time stopped the pulse must hold its scale exactly, so this comparison has no
    // tolerance.
    Time::timeScale = 0;
    Frames(30);
    EXPECT_EQ(pulse.transform().localScale().x, held);
}

TEST_F(TownEffectsTest, DelayPopsItsObjectInOneSecondAfterItShows) {
    Open();
    GameObject& shown = GameObject::Create("shown");
    shown.transform().SetLocalScale({0, 0, 0});
    shown.AddComponent<Delay>();
    // Stops just short of the one-second wait, while the object must still be at scale 0.
    Seconds(0.95f);
    EXPECT_EQ(shown.transform().localScale().x, 0);
    float most = 0;
    // The largest scale is tracked on each frame because the object settles at 1, and the final
    // value alone would not show the overshoot.
    for (int i = 0; i < 95; ++i) {
        Frames(1);
        most = std::max(most, shown.transform().localScale().x);
    }
    EXPECT_GT(most, 1.05f);  // the out-back overshoot
    EXPECT_FLOAT_EQ(shown.transform().localScale().x, 1);
}

using LevelEffectsTest = LevelFixture;

TEST_F(LevelEffectsTest, TheTimeBonusShowsAfterAnUpgradeAndIsGoneInOneAndAHalfSeconds) {
    struct Case {
        int count;
        const char* label;
        bool shownAfter;
    };
    // With a Count of 0 the label stays empty and its object stays active; with 2 it shows its
    // amount and is hidden by frame 92, about 1.53 s in.
    for (const Case& c : {Case{0, "", true}, Case{2, "+15", false}}) {
        SCOPED_TRACE(c.count);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", 2);
        PlayerPrefs::SetInt("GameTime", 15);
        PlayerPrefs::SetInt("Count", c.count);
        StartLevel();
        GameObject& bonus = *Find("timeBonus");
        EXPECT_EQ(bonus.GetComponent<Text>()->text, c.label);
        Frames(92);
        EXPECT_EQ(bonus.activeSelf(), c.shownAfter);
        app.reset();
    }
}

}  // namespace
}  // namespace bt
