#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "tests/town/IncomeFixture.h"

namespace bt {
namespace {

class EnergyCountdownTest : public IncomeFixture {
  protected:
    [[nodiscard]] std::string Counter() const {
        return Find("powerNum")->GetComponent<Text>()->text;
    }
    [[nodiscard]] GameObject* Find(const std::string& name) const {
        return app->engine().scenes().activeScene().Find(name);
    }
};

TEST_F(EnergyCountdownTest, WhateverTheSaveHoldsTheCountdownShowsAtMostHalfAnHourAndRunsOut) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float saved;
        const char* shown;  // on the counter once the town runs
    };
    // A clock set back a week, a game last closed with the clock in 2100, damaged rows.
    for (const Case& c : {Case{1800 + 7 * 86400.0f, "30:00"}, Case{2147484672.0f, "30:00"},
                          Case{std::numeric_limits<float>::quiet_NaN(), "30:00"},
                          Case{kInf, "30:00"}, Case{-kInf, "00:00"}, Case{1000, "16:40"}}) {
        SCOPED_TRACE(c.saved);
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Novice", 1);
        PlayerPrefs::SetInt("Power", 0);
        PlayerPrefs::SetFloat("RecoveryTime", c.saved);
        Open();
        // Run out already, it refills at the first step.
        if (std::string(c.shown) != "00:00") {
            EXPECT_EQ(Counter(), c.shown);
            const float before = PlayerPrefs::GetFloat("RecoveryTime");
            Seconds(10);
            // Every step comes off whole: ten seconds are ten seconds, even from the top.
            EXPECT_NEAR(before - PlayerPrefs::GetFloat("RecoveryTime"), 10, 0.021f);
        }
        Seconds(1800.5f);
        EXPECT_EQ(PlayerPrefs::GetInt("Power"), 10);
        EXPECT_EQ(Counter(), "10/10");
        app.reset();
    }
}

}  // namespace
}  // namespace bt
