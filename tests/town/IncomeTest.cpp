/*
 * Runs the town headless and checks how built buildings earn: a payment each second shown by a
 * pop-up, and drifting bubbles that pay when tapped. A test fills the store first, opens the town,
 * then steps frames and compares the stored coins with the label and the live objects. The
 * buildings read the store as the scene opens, so Built has to come before Open. Tests that run
 * several cases swap in a new store for each and close the app at the end of the case.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/core/GameObject.h"
#include "platform/misc/Animator.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/DataManager.h"
#include "tests/town/IncomeFixture.h"
#include "town/EarningsFloat.h"
#include "town/Income.h"
#include "town/MainBtnManager.h"

namespace bt {
namespace {

class IncomeTest : public IncomeFixture {
  protected:
    [[nodiscard]] std::vector<GameObject*> Bubbles() const { return All("coinImg(Clone)"); }
    [[nodiscard]] std::string CoinLabel() const { return MainBtnManager::Instance->coinNum->text; }
};

TEST_F(IncomeTest, EachBuiltBuildingPaysItsIncomeEverySecondThroughItsPopUps) {
    struct Case {
        std::vector<std::pair<Build, int>> built;
        float seconds;
        int coins;
    };
    // Coins are the sum of the incomes times the seconds: (1 + 2 + 3 + 4) * 5 = 50 with all four
    // built, and nothing when none is.
    const Case cases[]{
        {{{Build::Cheese, 3}}, 10, 30},
        {{{Build::Bread, 1}, {Build::Hamburger, 2}, {Build::Cheese, 3}, {Build::Sugar, 4}}, 5, 50},
        {{}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        for (auto [build, income] : c.built) Built(build, income);
        Open();
        Seconds(c.seconds);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(CoinLabel(), std::to_string(c.coins));
        // Each pop-up goes after its second: no more than two per building are ever up.
        EXPECT_LE(All("income(Clone)").size(), 2 * c.built.size());
        // The app goes before the next case replaces the store that PlayerPrefs points to.
        app.reset();
    }
}

TEST_F(IncomeTest, APopUpShowsItsBuildingsIncomeAndRisesAway) {
    Built(Build::Cheese, 3);
    Open();
    // 1.1 s is 66 frames: past the first payment and short of the second, so exactly one pop-up is
    // up.
    Seconds(1.1f);
    std::vector<GameObject*> popUps = All("income(Clone)");
    ASSERT_EQ(popUps.size(), 1u);
    GameObject& popUp = *popUps.front();
    EXPECT_EQ(popUp.parent()->name, "Cheese");
    EXPECT_EQ(popUp.GetComponent<Text>()->text, "+3");
    float startY = popUp.transform().localPosition().y;
    Seconds(0.5f);
    EXPECT_GT(popUp.transform().localPosition().y, startY);
    // Alpha below 1 shows that the label fades while it rises.
    EXPECT_LT(popUp.GetComponent<Text>()->color.a, 1);
}

TEST_F(IncomeTest, OpeningTheTownSetsWorkingAndTheProductionFlagsOfBuiltBuildingsOnly) {
    Built(Build::Bread);
    Built(Build::Sugar);
    Open();
    const DataManager& data = *DataManager::Instance;
    EXPECT_TRUE(data.isBread);
    EXPECT_TRUE(data.isSugar);
    EXPECT_FALSE(data.isHamburger);
    EXPECT_FALSE(data.isCheese);
    // The built look carries the clips: it goes up again, then works.
    Seconds(1);
    EXPECT_EQ(Find("breads")->GetComponent<Animator>()->state(), "work");
    EXPECT_FALSE(Find("cheeses")->activeSelf());
}

TEST_F(IncomeTest, ABuildingReleasesABubbleEveryTenToTwentySeconds) {
    Built(Build::Cheese);
    Open();
    // 9.9 s stays just under the shortest wait. The 10.2 s that follow bring the total to 20.1 s,
    // just past the longest, so one bubble must be out whatever wait was drawn.
    Seconds(9.9f);
    EXPECT_TRUE(Bubbles().empty());
    Seconds(10.2f);
    EXPECT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(Played("show"), 1);
    // The lot's unbuilt picture bears the building's name too; the built one earns.
    Income* income = nullptr;
    for (GameObject* o : All("Cheese"))
        if (auto* found = o->GetComponent<Income>()) income = found;
    // Asserted before use, since the search leaves null when no object named Cheese carries an
    // Income.
    ASSERT_NE(income, nullptr);
    EXPECT_GE(income->times, 10);
    EXPECT_LE(income->times, 20);
}

TEST_F(IncomeTest, ATappedBubblePaysFiveToFiftyCoinsOnceAndOnlyARichOneBringsAnInterstitial) {
    Built(Build::Cheese);
    Open();
    std::set<int> paid;
    int lastPaid = 0;
    int interstitials = 0;
    // Thirty bubbles, each tapped as soon as it is out.
    for (int tapped = 0; tapped < 30;) {
        Seconds(1);
        // Looked at before this round's taps, so lastPaid still holds the amount of the tap that
        // brought the ad. Bubbles of a single building come at least ten seconds apart, so no
        // other tap falls in between.
        if (AdNetwork::adOnScreen()) {
            EXPECT_GE(lastPaid, 40);
            ++interstitials;
            AdNetwork::CloseOnScreen();
        }
        for (GameObject* bubble : Bubbles()) {
            // A tapped bubble can still be listed while it leaves; isIncome marks it as paid, so
            // it isn't counted again.
            if (bubble->GetComponent<EarningsFloat>()->isIncome) continue;
            // The balance is read around both presses, so a second payment would show up in
            // lastPaid.
            int before = Coins();
            bubble->GetComponent<Button>()->Press();
            bubble->GetComponent<Button>()->Press();  // a second tap on its way out pays nothing
            lastPaid = Coins() - before;
            EXPECT_GE(lastPaid, 5);
            EXPECT_LE(lastPaid, 50);
            paid.insert(lastPaid);
            EXPECT_EQ(CoinLabel(), std::to_string(Coins()));
            GameObject* shown = Find("incomeText(Clone)");
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->GetComponent<Text>()->text, "+" + std::to_string(lastPaid));
            EXPECT_FALSE(bubble->GetComponent<EarningsFloat>()->bubble->activeSelf());
            ++tapped;
        }
    }
    EXPECT_GT(paid.size(), 10u);  // a real draw, not one amount
    EXPECT_GT(interstitials, 0);
    // Sixty presses give thirty sounds: the second press on a bubble is silent as well as unpaid.
    EXPECT_EQ(Played("bubble"), 30);
    // Long enough for the last label and bubble to go, and far too short for the next bubble to
    // come out.
    Seconds(1.1f);
    EXPECT_TRUE(All("incomeText(Clone)").empty());
    EXPECT_TRUE(Bubbles().empty());
}

// Whether the whole bubble lies inside the screen's frame.
bool OnScreen(const GameObject& bubble) {
    Rect r = bubble.GetComponent<RectTransform>()->ScreenRect();
    // The frame may start away from zero, so its far edges are offset plus size.
    RectI f = Screen::frame();
    constexpr float kSlack = 0.5f;  // pixels of rounding
    return r.x >= static_cast<float>(f.x) - kSlack && r.y >= static_cast<float>(f.y) - kSlack &&
           r.xMax() <= static_cast<float>(f.x + f.w) + kSlack &&
           r.yMax() <= static_cast<float>(f.y + f.h) + kSlack;
}

TEST_F(IncomeTest, UntappedBubblesKeepDriftingOnScreenAndNeverPileUp) {
    struct Case {
        Vec2 screen;
        int minutes;
    };
    for (const Case& c : {Case{{1080, 1920}, 30}, Case{{1200, 600}, 5}}) {
        SCOPED_TRACE(c.screen.x);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        for (Build build : kBuilds) Built(build);
        Open(1, c.screen);
        size_t most = 0;
        // Checked every second rather than at the end, so a bubble that leaves the screen for a
        // while is caught too.
        for (int second = 0; second < c.minutes * 60; ++second) {
            Seconds(1);
            std::vector<GameObject*> bubbles = Bubbles();
            most = std::max(most, bubbles.size());
            // The cap holds per building, and four are built. The pop-up limit below follows the
            // same way: two for each of the four.
            ASSERT_LE(bubbles.size(), 4 * Income::kMostBubbles);
            ASSERT_LE(All("income(Clone)").size(), 8u);
            // Once grown, every bubble is whole on screen.
            for (GameObject* b : bubbles) {
                // A new bubble starts below full scale, and its place is not checked until it has
                // grown.
                bool grown = b->transform().localScale().x >= 1;
                ASSERT_TRUE(!grown || OnScreen(*b)) << second;
            }
        }
        // The cap must also be reached, or the limit checked above would prove nothing.
        EXPECT_EQ(most, 4 * Income::kMostBubbles);
        // Long past their first targets, they still move.
        std::vector<Vec3> before;
        for (GameObject* b : Bubbles()) before.push_back(b->transform().localPosition());
        Seconds(0.5f);
        std::vector<GameObject*> after = Bubbles();
        int moving = 0;
        // The two lists are paired by position and compared exactly, so the slightest drift in
        // half a second counts as moving.
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (!(after[i]->transform().localPosition() == before[i])) ++moving;
        EXPECT_GE(moving, 10);
        app.reset();
    }
}

}  // namespace
}  // namespace bt
