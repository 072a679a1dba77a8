/*
 * Calls the GameBtnManager handlers directly instead of clicking buttons, then runs frames until
 * the panels have finished moving and checks what is shown. Two paths matter: closing the opening
 * panels until the clock may run, and leaving the level by retry, next level or home. Both go
 * through the stored preferences, which are written before StartLevel, and the handlers act on
 * whichever level scene is loaded at that moment.
 */
#include <gtest/gtest.h>

#include "level/GameBtnManager.h"
#include "level/LevelState.h"
#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

class MenuPanelsTest : public LevelFixture {
  protected:
    GameBtnManager& Menus() { return *GameBtnManager::Instance; }
    UIManager& Hud() { return *UIManager::Instance; }
    // Panels open by growing to scale 1, so x alone tells whether the opening has finished.
    float Scale(const char* name) { return Find(name)->transform().localScale().x; }
    bool Shown(const char* name) { return Find(name)->activeSelf(); }
    [[nodiscard]] int SceneIndex() const {
        return app->engine().scenes().activeScene().buildIndex();
    }
};

TEST_F(MenuPanelsTest, EveryLevelOpensWithTheEasyModeOfferOverTheBackdrop) {
    PlayerPrefs::SetInt("Level", 2);
    StartLevel();
    EXPECT_EQ(Menus().scale, 1);
    EXPECT_EQ(Menus().bcSize, 3.7f);
    EXPECT_FALSE(LevelState::Instance->gameStart());
    // No ad has loaded yet: every ad button waits disabled behind its marker.
    ASSERT_EQ(Menus().btn.size(), 2u);
    for (Button* b : Menus().btn) {
        GameObject& o = b->gameObject();
        EXPECT_FALSE(b->interactable) << o.name;
        // The marker is found by position, as the last child; an object added after it in the
        // button would break this lookup.
        GameObject& marker = o.child(o.childCount() - 1);
        EXPECT_EQ(marker.name, "notReady");
        EXPECT_TRUE(marker.activeSelf());
    }
    Frames(40);
    EXPECT_TRUE(Shown("easy"));
    EXPECT_NEAR(Scale("easy"), 1, 1e-3);
    EXPECT_NEAR(Menus().panel->color.a, 100.0f / 255.0f, 1e-4);
    // The ad that loaded meanwhile woke them up.
    for (Button* b : Menus().btn) {
        EXPECT_TRUE(b->interactable) << b->gameObject().name;
        EXPECT_FALSE(b->gameObject().child(b->gameObject().childCount() - 1).activeSelf());
    }
}

TEST_F(MenuPanelsTest, DecliningEasyModeStartsTheClockOutsideIntroductionLevels) {
    struct Case {
        int level;
        bool startsOnDecline;
    };
    // Level 6 introduces a kind, so declining leads on to the help panel and the clock waits for
    // that one too. Level 2 has no such panel and starts at once.
    for (const Case& c : {Case{2, true}, Case{6, false}}) {
        SCOPED_TRACE(c.level);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", c.level);
        StartLevel();
        Menus().EasyClose();
        EXPECT_EQ(Played("click"), 1);
        EXPECT_EQ(LevelState::Instance->gameStart(), c.startsOnDecline);
        Frames(40);
        EXPECT_FALSE(Shown("easy"));
        EXPECT_FALSE(Shown("panel"));
        EXPECT_EQ(Shown("explanation"), !c.startsOnDecline);
        if (!c.startsOnDecline) {
            // Still exactly 300 after 40 frames, which shows that no step was counted while the
            // help panel was open.
            EXPECT_EQ(Hud().timer, 300);
            Menus().ExplanationClose();
            EXPECT_TRUE(LevelState::Instance->gameStart());
            Frames(40);
            EXPECT_FALSE(Shown("explanation"));
            EXPECT_LT(Hud().timer, 300);
        }
        app.reset();
    }
}

TEST_F(MenuPanelsTest, TheHelpPanelClosesWithoutTheBackdrop) {
    PlayerPrefs::SetInt("Level", 1);
    StartLevel();
    Frames(40);
    // The easy-mode offer is still open at level 1, so closing the help panel must leave the
    // shared backdrop up at its full alpha.
    Menus().ExplanationClose();
    Frames(40);
    EXPECT_FALSE(Shown("explanation"));
    EXPECT_TRUE(Shown("easy"));
    EXPECT_TRUE(Shown("panel"));
    EXPECT_NEAR(Menus().panel->color.a, 100.0f / 255.0f, 1e-4);
}

TEST_F(MenuPanelsTest, RetryAndNextLevelSpendOneEnergyOrOfferMore) {
    struct Case {
        // A pointer to a member function, so that both buttons run through the same steps.
        void (GameBtnManager::*press)();
        const char* name;
    };
    for (const Case& c :
         {Case{&GameBtnManager::Again, "Again"}, Case{&GameBtnManager::Continue, "Continue"}}) {
        SCOPED_TRACE(c.name);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", 7);
        // Enough for one press: the first spends it and reloads the level, the second finds
        // nothing left and has to open the offer instead.
        PlayerPrefs::SetInt("Power", 1);
        StartLevel();
        // A handle, not an address: a reloaded scene may reuse the old object's memory.
        Weak<GameObject> oldHud(&Hud().gameObject());
        (Menus().*c.press)();
        // Read before any frame runs, because the energy is spent in the press itself while the
        // scene changes during the frames that follow.
        EXPECT_EQ(PlayerPrefs::GetInt("Power"), 0);
        Frames(2);
        EXPECT_EQ(SceneIndex(), 2);
        EXPECT_FALSE(oldHud) << "the level scene was loaded again";
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 7);

        // Now follows the reloaded scene's HUD. After the second press it must still be the same
        // object, which proves that no further reload took place.
        oldHud = &Hud().gameObject();
        (Menus().*c.press)();
        Frames(40);
        EXPECT_EQ(PlayerPrefs::GetInt("Power"), 0);
        EXPECT_EQ(oldHud.get(), &Hud().gameObject());
        EXPECT_TRUE(Shown("addPower"));
        EXPECT_NEAR(Scale("addPower"), 1, 1e-3);

        Menus().AddPowerClose();
        Frames(40);
        EXPECT_FALSE(Shown("addPower"));
        EXPECT_FALSE(Shown("panel"));
        app.reset();
    }
}

TEST_F(MenuPanelsTest, HomeLeadsToTheTownForFree) {
    PlayerPrefs::SetInt("Power", 4);
    StartLevel();
    Menus().Home();
    Frames(2);
    // The town has build index 1, the level 2.
    EXPECT_EQ(SceneIndex(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Power"), 4);
}

TEST_F(MenuPanelsTest, PanelsAnimateWhileGameTimeStands) {
    PlayerPrefs::SetInt("Level", 2);
    PlayerPrefs::SetInt("Power", 0);
    StartLevel();
    // Starts the clock at level 2, so a timer that stands still below can only be due to the time
    // scale.
    Menus().EasyClose();
    Frames(40);
    // Global to the process, so it has to be set back to 1 at the end or later tests would run
    // with time stopped. The checks in between are non-fatal, which lets the test reach that line
    // even when one fails.
    Time::timeScale = 0;
    float timer = Hud().timer;
    Menus().Again();
    Frames(40);
    EXPECT_NEAR(Scale("addPower"), 1, 1e-3);
    EXPECT_EQ(Hud().timer, timer);
    Time::timeScale = 1;
}

}  // namespace
}  // namespace bt
