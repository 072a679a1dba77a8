/*
 * Drives the daily sign-in panel through a small scene under a fake clock. A test stores an
 * earlier claim, enters the town at a chosen time, lets frames pass, then reads the outcome from
 * the scene's objects, the store, `flights` and `opened`. The store and clock outlive each
 * GameApp, so entering again with the same store is a later visit by the same player. The clock
 * moves only when a test sets it, whatever number of frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/ads/AdNetwork.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/Culture.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/SceneIndex.h"
#include "startup/SceneServices.h"
#include "state/DataManager.h"
#include "town/BalanceCounter.h"
#include "town/SignIn.h"
#include "town/SignInBtn.h"
#include "town/SignInLayout.h"

namespace bt {
namespace {

// Seconds stay at their default, so a claim stamped at 12:00 is expected to read 12:00:00.
DateTime At(int year, int month, int day, int hour, int minute) {
    return {.year = year, .month = month, .day = day, .hour = hour, .minute = minute};
}

// A town with nothing but the counters and the sign-in panel, whose open and close show and hide
// it at once. The fly-ins are written down in the order they start.
class SignInTest : public ::testing::Test {
  protected:
    // The store, clock and services are declared before the app, so the app is destroyed first and
    // never outlives them.
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    FakeClock clock{At(2024, 3, 10, 12, 0)};
    Services services{*store, clock, Culture::Get("en-US")};
    std::unique_ptr<GameApp> app;
    // Owned by the app, so it is valid only until the app is reset or replaced.
    HeadlessBackend* backend = nullptr;
    // Neither this list nor `opened` is cleared by EnterTown; a test that enters twice zeroes the
    // count itself.
    std::vector<std::string> flights;
    int opened = 0;

    // Enters the town at `now` and runs its first frame.
    void EnterTown(const DateTime& now) {
        // The clock has to stand at the visit before the scene is built, since the panel judges
        // the last claim against it.
        clock.Set(now);
        auto owned = std::make_unique<HeadlessBackend>(Vec2{1080, 1920});
        backend = owned.get();
        AdNetworkSettings ads;
        // The doubled claim needs its ad ready within half a second, and paid by the test's own
        // call to RewardOnScreen.
        ads.latency = 0;
        ads.countdownPays = false;
        app = std::make_unique<GameApp>(std::move(owned), 1, ads);
        // BuildTown must be registered under the scene's index before Start loads that index.
        app->engine().scenes().Register(SceneIndex::kMain, "Main", [this](Scene&) { BuildTown(); });
        app->Start(SceneIndex::kMain);
        Frames(1);
    }
    void BuildTown() {
        const DataManager& data = CreateSceneServices("Main");
        RectTransform& root =
            *UI::CreateCanvas("Canvas").gameObject().GetComponent<RectTransform>();
        // Makes a label that shows one balance and returns the counter the panel sets flying. A
        // name other than coinNum or starNum falls through to Power.
        auto counter = [&](const std::string& name) {
            GameObject& label = UI::Create(name, root).gameObject();
            label.AddComponent<Text>();
            label.AddComponent<BalanceCounter>().balance = name == "coinNum"   ? Balance::Coin
                                                           : name == "starNum" ? Balance::Star
                                                                               : Balance::Power;
            // The name is captured by value because the callback runs long after this lambda's
            // argument is gone.
            return SignIn::Counter{[this, name] { flights.push_back(name); }};
        };
        SignIn::Town town{counter("coinNum"), counter("starNum"), counter("powerNum"), {}, {}};
        // Full scale is set directly, so a press or a look right after opening need not wait for
        // an animation.
        town.signOpen = [this] {
            ++opened;
            Find("sign")->SetActive(true);
            Find("sign")->transform().SetLocalScale({1, 1, 1});
        };
        town.signClose = [this] { Find("sign")->SetActive(false); };
        BuildSignInPanel(root, data, std::move(town));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->engine().Frame(1.0f / 60);
    }
    // Adding a half rounds to the nearest frame, so a product just under a whole number loses
    // none: 0.15 s gives 9 frames, 0.25 s gives 15.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Hidden objects are found too, which lets tests read the buttons after a claim has closed the
    // panel.
    [[nodiscard]] GameObject* Find(const std::string& name) const {
        return app->engine().scenes().activeScene().Find(name);
    }
    // Needs every parent active as well. Once the panel is closed this is false for all it holds,
    // so tests then ask activeSelf instead.
    [[nodiscard]] bool Shown(const std::string& name) const {
        GameObject* o = Find(name);
        return o && o->activeInHierarchy();
    }
    void Press(const std::string& name) { Find(name)->GetComponent<Button>()->Press(); }
    // The counts belong to the current app's audio device, so they start from zero at each
    // EnterTown.
    [[nodiscard]] int Played(const std::string& sound) const {
        return static_cast<HeadlessAudioDevice&>(backend->audio()).PlayedCount("Sound/" + sound);
    }
    [[nodiscard]] std::string Look(int day) const {
        return Find(std::to_string(day))->GetComponent<Image>()->sprite;
    }
    [[nodiscard]] bool Ticked(int day) const {
        return Find(std::to_string(day))->FindDescendant("get")->activeSelf();
    }
    [[nodiscard]] std::string Label(const std::string& name) const {
        return Find(name)->GetComponent<Text>()->text;
    }
    // A claim of day `signNum` of the cycle made at `when`, as the store holds it.
    static void Claimed(int signNum, const DateTime& when) {
        PlayerPrefs::SetInt("signNum", signNum);
        // This is the general en-US form, not the stamp a new claim writes, so the tests using it
        // also prove that older saves are still read.
        PlayerPrefs::SetString("signData", Culture::Get("en-US").Format(when));
    }
    // Only day `day` (from 1) claimable, the ones before it claimed, none ticked after it.
    void ExpectClaimableDay(int day) {
        // With day 4, entries 1 to 3 are ticked in state 2, entry 4 has state 1, entries 5 and 6
        // state 0, and entry 7 state 3. Day 7 has its own three sprites. Passing 8 means all seven
        // are claimed and nothing is on offer.
        for (int d = 1; d <= 7; ++d) {
            SCOPED_TRACE("day " + std::to_string(d));
            bool last = d == 7;
            EXPECT_EQ(Ticked(d), d < day);
            if (d < day)
                EXPECT_EQ(Look(d),
                          last ? "sprites/sign/signState5.svg" : "sprites/sign/signState2.svg");
            else if (d == day)
                EXPECT_EQ(Look(d),
                          last ? "sprites/sign/signState4.svg" : "sprites/sign/signState1.svg");
            else
                EXPECT_EQ(Look(d),
                          last ? "sprites/sign/signState3.svg" : "sprites/sign/signState0.svg");
        }
    }
};

TEST_F(SignInTest, AFreshInstallOpensAfterAMomentWithDayOneToClaim) {
    EnterTown(At(2024, 3, 10, 12, 0));
    EXPECT_EQ(SignIn::Instance->signNum, 0);
    ExpectClaimableDay(1);
    // With the frame EnterTown ran, this makes 16 frames; the next wait brings it to 22. The panel
    // must open between those two.
    Seconds(0.25f);
    EXPECT_FALSE(Shown("sign"));
    Seconds(0.1f);
    EXPECT_TRUE(Shown("sign"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Shown("receiveBtn"));
    EXPECT_TRUE(Shown("doubleReceiveBtn"));
    EXPECT_FALSE(Shown("checkedIn"));
    EXPECT_EQ(Label("signDayNum0"), "1 DAY");
    EXPECT_EQ(Find("signDayNum0")->GetComponent<Text>()->color,
              (Color{1, 251 / 255.0f, 207 / 255.0f, 1}));

    Press("receiveBtn");
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_EQ(PlayerPrefs::GetInt("Power", -1), 15);
    EXPECT_EQ(Label("powerNum"), "15/10");
    EXPECT_EQ(flights, std::vector<std::string>{"powerNum"});
    EXPECT_EQ(PlayerPrefs::GetInt("signNum", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("signData"), "2024-03-10T12:00:00");
    EXPECT_EQ(Played("get"), 1);
    EXPECT_FALSE(Shown("sign"));
    // The closed panel hides everything inside it, so the buttons' own flags are checked rather
    // than Shown.
    EXPECT_FALSE(Find("receiveBtn")->activeSelf());
    EXPECT_FALSE(Find("doubleReceiveBtn")->activeSelf());
    EXPECT_TRUE(Find("checkedIn")->activeSelf());
    EXPECT_TRUE(Ticked(1));
    EXPECT_EQ(Find("signDayNum0")->GetComponent<Text>()->color, (Color{1, 1, 1, 1}));
}

// Where the cycle stands on entering the town some time after a claim.
TEST_F(SignInTest, TheCycleGoesOnWithinTwoDaysAndStartsOverAfter) {
    struct Case {
        const char* what;
        int signNum;
        DateTime claim;
        DateTime visit;
        int claimableDay;  // 1 when the cycle started over
    };
    // The first case is two minutes apart yet a new date, so dates decide whether a claim is due.
    // Elapsed time decides whether the cycle survives: 47 h keeps it, exactly 48 h does not. A
    // claim lying in the future also starts it over.
    const Case cases[] = {
        {"claim at 23:59, visit at 00:01", 1, At(2024, 3, 9, 23, 59), At(2024, 3, 10, 0, 1), 2},
        {"47 h later", 3, At(2024, 3, 8, 13, 0), At(2024, 3, 10, 12, 0), 4},
        {"48 h later", 3, At(2024, 3, 8, 12, 0), At(2024, 3, 10, 12, 0), 1},
        {"clock set back three days", 2, At(2024, 3, 10, 12, 0), At(2024, 3, 7, 12, 0), 1},
        {"the day after day 7", 7, At(2024, 3, 9, 20, 0), At(2024, 3, 10, 8, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Claimed(c.signNum, c.claim);
        opened = 0;
        EnterTown(c.visit);
        Seconds(0.5f);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(SignIn::Instance->signNum, c.claimableDay - 1);
        // Starting over removes both keys rather than storing zeros.
        EXPECT_EQ(PlayerPrefs::HasKey("signNum"), c.claimableDay > 1);
        EXPECT_EQ(PlayerPrefs::HasKey("signData"), c.claimableDay > 1);
        ExpectClaimableDay(c.claimableDay);
        // Assigning a new app destroys the old one only after the new one is constructed;
        // resetting first keeps two from living at once.
        app.reset();
    }
}

// The visit comes 23 h 45 min after the claim but on the same date, so nothing is due.
TEST_F(SignInTest, ASecondVisitOnTheDayOfAClaimOnlyPulsesTheMarker) {
    Claimed(3, At(2024, 3, 10, 0, 5));
    EnterTown(At(2024, 3, 10, 23, 50));
    Seconds(1);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(SignIn::Instance->isSameDay);
    EXPECT_FALSE(Find("receiveBtn")->activeSelf());
    EXPECT_FALSE(Find("doubleReceiveBtn")->activeSelf());
    EXPECT_TRUE(Find("checkedIn")->activeSelf());
    for (int d = 1; d <= 3; ++d) EXPECT_TRUE(Ticked(d));
    // Today's entry is not offered again: it keeps its plain look and does not pulse.
    EXPECT_EQ(Look(4), "sprites/sign/signState0.svg");
    EXPECT_FALSE(Ticked(4));

    // The town is frozen (an interstitial is up), yet the marker answers: its pulse is unscaled.
    Time::timeScale = 0;
    Press("checkedIn");
    Seconds(0.15f);
    EXPECT_GT(Find("checkedIn")->transform().localScale().x, 1.05f);
    // The scale is static and would stay frozen for whatever runs next.
    Time::timeScale = 1;
    EXPECT_EQ(Played("click"), 1);
    EXPECT_EQ(Played("get"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("signNum", -1), 3);
    // No Power key shows that pressing the marker paid nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("Power"));
    EXPECT_TRUE(flights.empty());
}

TEST_F(SignInTest, DaySevenPaysAllThreeAndStaysClaimedForTheRestOfTheDay) {
    PlayerPrefs::SetInt("Coin", 50);
    Claimed(6, At(2024, 3, 9, 18, 0));
    EnterTown(At(2024, 3, 10, 9, 0));
    ExpectClaimableDay(7);
    Seconds(0.5f);
    Press("receiveBtn");
    // 50 coins were stored and day 7 adds 2000.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 2050);
    EXPECT_EQ(PlayerPrefs::GetInt("Star", -1), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("Power", -1), 30);
    EXPECT_EQ(Label("coinNum"), "2050");
    EXPECT_EQ(Label("starNum"), "30");
    EXPECT_EQ(Label("powerNum"), "30/10");
    EXPECT_EQ(flights, (std::vector<std::string>{"coinNum", "starNum", "powerNum"}));
    EXPECT_EQ(PlayerPrefs::GetInt("signNum", -1), 7);

    // Twelve hours later on the same date the full cycle must still show; it starts over on the
    // next day.
    app.reset();
    opened = 0;
    EnterTown(At(2024, 3, 10, 21, 0));
    Seconds(0.5f);
    EXPECT_EQ(opened, 0);
    ExpectClaimableDay(8);
}

// Each payment is doubled: 2 x 2000 coins, 2 x 30 stars and 2 x 20 energy, so 3 + 40 = 43. The
// plain claim above ends at 30 with no energy stored, which fits a start of 10 plus 20.
TEST_F(SignInTest, TheDoubledDaySevenWithThreeEnergyLeavesFortyThree) {
    PlayerPrefs::SetInt("Power", 3);
    Claimed(6, At(2024, 3, 9, 18, 0));
    EnterTown(At(2024, 3, 10, 9, 0));
    Seconds(0.5f);
    ASSERT_TRUE(Find("doubleReceiveBtn")->GetComponent<Button>()->interactable);
    Press("doubleReceiveBtn");
    Frames(1);
    // Asking changes nothing until the ad pays.
    EXPECT_EQ(PlayerPrefs::GetInt("signNum", -1), 6);
    EXPECT_TRUE(Shown("sign"));
    ASSERT_TRUE(AdNetwork::RewardOnScreen());
    // The reward is given frames to reach the panel before the balances are read.
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Power", -1), 43);
    EXPECT_EQ(Label("powerNum"), "43/10");
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 4000);
    EXPECT_EQ(PlayerPrefs::GetInt("Star", -1), 60);
    EXPECT_EQ(PlayerPrefs::GetInt("signNum", -1), 7);
    EXPECT_FALSE(Shown("sign"));
}

TEST_F(SignInTest, AClaimCountsUnderEveryDeviceLanguage) {
    // Saved before claims were stamped, in the general form of the language of that day.
    PlayerPrefs::SetInt("signNum", 4);
    // The date is written in a different culture from the en-US one the services were given.
    PlayerPrefs::SetString("signData", Culture::Get("zh-CN").Format(At(2024, 3, 9, 8, 0)));
    EnterTown(At(2024, 3, 10, 12, 0));
    Seconds(0.5f);
    ExpectClaimableDay(5);
    Press("receiveBtn");
    EXPECT_EQ(PlayerPrefs::GetString("signData"), "2024-03-10T12:00:00");
    // The new stamp must read as today's claim under each culture, so no visit reopens the panel.
    for (const char* culture : {"invariant", "zh-CN", "en-US"}) {
        SCOPED_TRACE(culture);
        Culture::Use(culture);
        app.reset();
        opened = 0;
        EnterTown(At(2024, 3, 10, 18, 0));
        Seconds(0.5f);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(PlayerPrefs::GetInt("signNum", -1), 5);
    }
    // Day 5 paid its 10 stars once, and the three later visits added none.
    EXPECT_EQ(PlayerPrefs::GetInt("Star", -1), 10);
}

TEST_F(SignInTest, TodaysEntryPulsesOnGameTime) {
    EnterTown(At(2024, 3, 10, 12, 0));
    Transform& entry = Find("1")->transform();
    Time::timeScale = 0;
    // Two seconds outlast the 1.5 s rest, so a pulse on unscaled time would already have moved the
    // entry.
    Seconds(2);
    EXPECT_FLOAT_EQ(entry.localScale().x, 1);
    Time::timeScale = 1;
    Seconds(1.65f);  // 1.5 s rest, then into the first beat
    EXPECT_GT(entry.localScale().x, 1.03f);
    Seconds(1.2f);  // two beats and the shrink back are over
    EXPECT_NEAR(entry.localScale().x, 1, 1e-3);
    // The next day's entry is not claimable and must stay still.
    EXPECT_FLOAT_EQ(Find("2")->transform().localScale().x, 1);
}

}  // namespace
}  // namespace bt
