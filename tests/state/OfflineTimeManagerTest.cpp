#include <gtest/gtest.h>

#include <optional>

#include "platform/clock/DateNumber.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/OfflineTimeManager.h"
#include "tests/town/IncomeFixture.h"

namespace bt {
namespace {

class OfflineTimeManagerTest : public IncomeFixture {
  protected:
    void Away(double seconds) {
        app->engine().NotifyPause(true);
        clock.Advance(seconds);
        app->engine().NotifyPause(false);
    }
    [[nodiscard]] static float Left() { return PlayerPrefs::GetFloat("RecoveryTime", 1800); }
    [[nodiscard]] static std::optional<DateTime> LastTime() {
        auto number = DateNumber::Parse(PlayerPrefs::GetString("LastTime"));
        return number ? DateNumber::Decode(*number) : std::nullopt;
    }
};

TEST_F(OfflineTimeManagerTest, TheTimeAwayComesOffARunningCountdownOnly) {
    struct Case {
        float left;      // countdown when leaving; 1800: not started
        double away;     // seconds; negative: the clock was set back
        float expected;  // countdown on return
    };
    // The countdown never leaves 0 to 1800 s: run out, it refills at the next town step; set back,
    // it is never longer than a whole countdown.
    for (const Case& c :
         {Case{1000, 600, 400}, Case{1000, 3600, 0}, Case{1000, -900, 1800},
          Case{1000, -7 * 86400, 1800}, Case{1800, 600, 1800}, Case{1000, 0.6, 1000}}) {
        SCOPED_TRACE(c.away);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        Open();
        PlayerPrefs::SetFloat("RecoveryTime", c.left);
        Away(c.away);
        EXPECT_EQ(Left(), c.expected);
        EXPECT_EQ(OfflineTimeManager::Instance->times,
                  static_cast<float>(static_cast<int>(c.away)));
        app.reset();
    }
}

TEST_F(OfflineTimeManagerTest, LeavingWritesTheMomentAndTheLaunchCountsAsAReturnOnce) {
    Open();
    EXPECT_FALSE(PlayerPrefs::HasKey("LastTime"));  // nothing is written on the way in
    clock.Advance(30);
    app->engine().NotifyQuit();
    ASSERT_TRUE(LastTime());
    EXPECT_EQ(*LastTime(), clock.Now());
    EXPECT_EQ(PlayerPrefs::GetString("LastTime").front(), '-');  // bit 63 marks a local moment
    app.reset();

    // Closed for ten minutes with the countdown at 1000 s.
    PlayerPrefs::SetFloat("RecoveryTime", 1000);
    clock.Advance(600);
    Open(0);
    EXPECT_EQ(Left(), 400);
    // Through the town and a level and back, nothing is taken off again.
    for (int scene : {1, 2, 1}) {
        app->engine().scenes().LoadScene(scene);
        Frames(2);
    }
    EXPECT_EQ(Left(), 400);
    Away(100);
    EXPECT_EQ(Left(), 300);
    // The return saves the moment it counted up to, so a kill now and a relaunch take nothing
    // off again.
    EXPECT_EQ(*LastTime(), clock.Now());
    app.reset();
    Open(0);
    EXPECT_EQ(Left(), 300);
}

TEST_F(OfflineTimeManagerTest, TheSpanReadsInHoursMinutesOrSecondsAndABadSaveMeasuresNothing) {
    Open();
    app->engine().NotifyPause(true);
    clock.Advance(5430);  // 1 h 30 min 30 s
    const OfflineTimeManager& away = *OfflineTimeManager::Instance;
    EXPECT_EQ(away.GetOfflineTimeToInt(TimeType::Hour), 1);
    EXPECT_EQ(away.GetOfflineTimeToInt(TimeType::Minute), 90);
    EXPECT_EQ(away.GetOfflineTimeToInt(TimeType::Second), 5430);
    EXPECT_EQ(away.GetOfflineTimeToInt(static_cast<TimeType>(7)), 90);
    EXPECT_DOUBLE_EQ(away.GetOfflineTimeToDouble(TimeType::Hour), 5430.0 / 3600);
    clock.Advance(-9000);
    EXPECT_EQ(away.GetOfflineTimeToInt(TimeType::Minute), -59);  // toward zero

    for (const char* bad : {"yesterday", "12.5", "42", ""}) {
        SCOPED_TRACE(bad);
        PlayerPrefs::SetString("LastTime", bad);
        PlayerPrefs::SetFloat("RecoveryTime", 1000);
        EXPECT_EQ(away.GetOfflineTimeToInt(TimeType::Second), 0);
        app->engine().NotifyPause(false);
        EXPECT_EQ(Left(), 1000);
        app->engine().NotifyPause(true);
        PlayerPrefs::SetString("LastTime", bad);
    }
}

}  // namespace
}  // namespace bt
