#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/misc/Animator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "tests/town/TownFixture.h"
#include "town/MainBtnManager.h"

namespace bt {
namespace {

class TownScreenTest : public TownFixture {
  protected:
    MainBtnManager& Menus() { return *MainBtnManager::Instance; }
    [[nodiscard]] int Clones(const std::string& name) const {
        int count = 0;
        for (const auto& child : MainBtnManager::Instance->canvas->children())
            count += child->name == name + "(Clone)" && !child->isDestroyed();
        return count;
    }
    static void ExpectAt(const GameObject& o, Vec3 want) {
        EXPECT_NEAR(o.transform().localPosition().x, want.x, 1e-3) << o.name;
        EXPECT_NEAR(o.transform().localPosition().y, want.y, 1e-3) << o.name;
    }
};

TEST_F(TownScreenTest, TutorialPointerLeadsFromTheBuildButtonToTheStartButton) {
    StartTown();
    GameObject& hand = Menus().hand->gameObject();
    ASSERT_TRUE(hand.activeSelf());
    Vec3 start = hand.transform().localPosition();
    Press("Bread");
    Seconds(0.6f);
    ExpectAt(hand, start);

    Press("Cheese");
    Seconds(0.6f);
    Vec3 below{0, 20, 0};
    ExpectAt(hand, Find("buildBtn")->transform().localPosition() - below);
    Press("buildBtn");
    Seconds(0.6f);
    ExpectAt(hand, Menus().startGame->transform().localPosition() - below);
    EXPECT_TRUE(hand.activeSelf());
}

TEST_F(TownScreenTest, BuiltBuildingGoesUpThenKeepsWorking) {
    PlayerPrefs::SetInt("Novice", 1);
    PlayerPrefs::SetString("BreadBuild", "true");
    StartTown();
    // Restored at start-up: it goes up at once and then works.
    auto* bread = Menus().breads->GetComponent<Animator>();
    Seconds(0.6f);
    EXPECT_EQ(bread->state(), "work");

    // Not built yet: its clip waits hidden until the build shows it.
    auto* sugar = Menus().sugars->GetComponent<Animator>();
    EXPECT_EQ(sugar->state(), "");
    PlayerPrefs::SetInt("Coin", 3500);
    PlayerPrefs::SetInt("Star", 35);
    Press("Sugar");
    Frames(1);
    Press("buildBtn");
    Frames(2);
    EXPECT_EQ(sugar->state(), "build");
    Seconds(0.6f);
    EXPECT_EQ(sugar->state(), "work");
    // A beat of work: the building swells a little and settles, then rests unmoved.
    Transform& picture = Menus().sugars->child(0).transform();
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        widest = std::max(widest, picture.localScale().x);
    }
    EXPECT_GT(widest, 1.02f);
    EXPECT_LT(widest, 1.25f);
    Seconds(0.5f);
    EXPECT_EQ(picture.localScale().x, 1);
    // And the next beat comes.
    Seconds(1.9f);
    widest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        widest = std::max(widest, picture.localScale().x);
    }
    EXPECT_GT(widest, 1.02f);
}

TEST_F(TownScreenTest, FlyInLandsWithinItsTimesAlsoWhileGameTimeStands) {
    PlayerPrefs::SetInt("Novice", 1);
    StartTown();
    Time::timeScale = 0;
    Menus().CashFlyAni(Menus().starImgTemplate, Menus().starText);
    EXPECT_EQ(Clones("starImgTemplate"), 10);
    // The first icon sets off by 0.6 s and flies 0.5 s; the last flies 1.85 s after at least
    // 0.3 s of burst.
    Seconds(1.15f);
    EXPECT_LT(Clones("starImgTemplate"), 10);
    Seconds(2.1f - 1.15f);
    EXPECT_GE(Clones("starImgTemplate"), 1);
    Seconds(2.5f - 2.1f);
    EXPECT_EQ(Clones("starImgTemplate"), 0);
    Time::timeScale = 1;
}

}  // namespace
}  // namespace bt
