#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/ScenarioDriver.h"
#include "app/driver/ScriptCommand.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/FaultyDisk.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

// A player action that writes several keys, played by the driver on the real game: `setup`
// brings the game to the moment before it, `action` is the press (and the ad) that does it.
struct Action {
    const char* name;
    const char* setup;
    const char* action;
};

const Action kActions[] = {
    {"build",
     "prefs set Novice 1\nprefs set Coin 100000\nprefs set Star 1000\nscene 1\npress Bread\n"
     "wait 0.6\n",
     "press buildBtn\n"},
    {"upgrade",
     "prefs set Novice 1\nprefs set HamburgerBuild \"true\"\nprefs set Coin 100000\n"
     "prefs set Star 1000\nscene 1\npress Hamburger\nwait 0.6\n",
     "press levelUp\n"},
    {"purchase for coins",
     "prefs set Novice 1\nprefs set Coin 5000\nscene 1\npress ShopOpen\nwait 0.6\n",
     "press plateContent/2/Unlock\n"},
    {"purchase for stars",
     "prefs set Novice 1\nprefs set Star 100\nscene 1\npress ShopOpen\nwait 0.6\n",
     "press plateContent/4/Unlock\n"},
    {"use", "prefs set Novice 1\nprefs set plate1 1\nscene 1\npress ShopOpen\nwait 0.6\n",
     "press plateContent/2/Use\n"},
    {"skin for ads", "prefs set Novice 1\nprefs set adPlate3 2\nscene 1\npress ShopOpen\nwait 1\n",
     "press plateContent/3/Unlock\nframes 1\nads reward\nads close\nframes 1\n"},
    {"sign-in claim",
     "prefs set Novice 1\nprefs set Power 10\nprefs set signNum 2\n"
     "prefs set signData \"2024-03-09T12:00:00\"\nclock set 2024-03-10T12:00:00\nscene 1\n"
     "wait 0.6\n",
     "press receiveBtn\n"},
    {"doubled sign-in claim of day 7",
     "prefs set Novice 1\nprefs set signNum 6\nprefs set signData \"2024-03-09T12:00:00\"\n"
     "clock set 2024-03-10T12:00:00\nscene 1\nwait 1\n",
     "press doubleReceiveBtn\nframes 1\nads reward\nads close\nframes 1\n"},
    {"coin ad", "prefs set Novice 1\nprefs set Coin 7\nscene 1\npress AddCoinOpen\nwait 1\n",
     "press AddCoin\nframes 1\nads reward\nads close\nframes 1\n"},
    // The countdown runs until the reward: the action starts with the ad on screen.
    {"energy ad",
     "prefs set Novice 1\nprefs set Power 0\nprefs set RecoveryTime 900.0\nscene 1\n"
     "press StartGame\nwait 1\npress AddPower\nframes 1\n",
     "ads reward\nads close\nframes 1\n"},
    {"level win", "prefs set Level 1\nprefs set Star 3\nscene 2\npress EasyClose\nwait 0.5\n",
     "autoplay on\nuntil active win true within 600\n"},
    {"time away",
     "prefs set Level 2\nscene 2\nprefs set Power 0\nprefs set RecoveryTime 1000.0\n"
     "app pause\nclock advance 600\n",
     "app resume\n"},
};

std::string Describe(const PrefStore::Map& values) {
    std::ostringstream out;
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        out << key << '=';
        std::visit([&](const auto& v) { out << v; }, values.find(key)->second);
        out << ' ';
    }
    return out.str();
}

class ActionAtomicityTest : public ::testing::Test {
  protected:
    FaultyDisk disk;

    struct Run {
        PrefStore::Map before;  // on disk when the action began
        PrefStore::Map after;   // in memory once it was done
        PrefStore::Map saved;   // on disk after the run, opened again
        long writes = 0;        // changes the action and the close of the store made
    };

    // Plays the setup, saves, plays the action with the disk failing from its n-th change on
    // (0: never), closes the game and opens the store again.
    Run Play(const Action& action, long failFrom) {
        PrefTestDir dir;
        Run run;
        {
            ScenarioDriver::Options options;
            options.dataDir = dir.path();
            auto driver = std::make_unique<ScenarioDriver>(options);
            EXPECT_TRUE(driver->Begin());
            for (const ScriptCommand& command : ReadScript(action.setup))
                EXPECT_TRUE(driver->Step(command)) << action.setup;
            PlayerPrefs::Save();
            EXPECT_EQ(PlayerPrefs::store()->unsaved(), 0u);
            run.before = PlayerPrefs::store()->All();
            const long start = disk.writes();
            disk.FailFrom(failFrom);
            // A refused write is said on stderr; here it is the point.
            testing::internal::CaptureStderr();
            for (const ScriptCommand& command : ReadScript(action.action))
                EXPECT_TRUE(driver->Step(command)) << action.action;
            run.after = PlayerPrefs::store()->All();
            // The driver's end: the game goes, then the store saves what waits and closes.
            driver.reset();
            testing::internal::GetCapturedStderr();
            run.writes = disk.writes() - start;
        }
        disk.FailFrom(0);
        run.saved = PrefStore::Open(dir.path())->All();
        return run;
    }
};

TEST_F(ActionAtomicityTest, AKillAtAnyWriteOfAnActionLeavesItWholeOrUndone) {
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.name);
        const Run whole = Play(action, 0);
        ASSERT_NE(Describe(whole.before), Describe(whole.after)) << "the action changed nothing";
        ASSERT_EQ(whole.saved, whole.after);
        ASSERT_GT(whole.writes, 0);
        int halfApplied = 0;
        for (long n = 1; n <= whole.writes; ++n) {
            const Run killed = Play(action, n);
            // A kill at any write of the same run leaves the same two states to choose from.
            ASSERT_EQ(killed.before, whole.before);
            ASSERT_EQ(killed.after, whole.after);
            if (killed.saved == whole.before || killed.saved == whole.after) continue;
            ++halfApplied;
            ADD_FAILURE() << "killed before write " << n << " of " << whole.writes
                          << ", the store holds " << Describe(killed.saved)
                          << "\nbefore: " << Describe(whole.before)
                          << "\nafter: " << Describe(whole.after);
        }
        std::cout << "[ figures  ] " << action.name << ": " << whole.writes << " kill points, "
                  << halfApplied << " half-applied\n";
    }
}

}  // namespace
}  // namespace bt
