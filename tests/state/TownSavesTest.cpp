#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/driver/ScenarioDriver.h"
#include "app/driver/ScriptCommand.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/prefs/FaultyDisk.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// The real game played by the driver over a store in `dir`.
class TownSavesTest : public ::testing::Test {
  protected:
    std::unique_ptr<ScenarioDriver> driver;

    void Start(const fs::path& dir) {
        ScenarioDriver::Options options;
        options.dataDir = dir;
        driver = std::make_unique<ScenarioDriver>(options);
        ASSERT_TRUE(driver->Begin());
    }
    void Play(const std::string& script) {
        for (const ScriptCommand& command : ReadScript(script))
            ASSERT_TRUE(driver->Step(command)) << script;
    }
    // What a kill leaves on the disk: the file and its log as they are, the game still running.
    static void CopyAsKilled(const fs::path& from, const fs::path& to) {
        for (const char* name : {"prefs.db", "prefs.db-wal"})
            if (fs::exists(from / name)) fs::copy_file(from / name, to / name);
    }
};

TEST_F(TownSavesTest, TheTownWritesTheDiskAboutOnceASecond) {
    struct Case {
        const char* name;
        const char* setup;
    };
    const Case cases[] = {
        {"energy 0", "prefs set Novice 1\nprefs set Power 0\n"},
        {"four buildings producing",
         "prefs set Novice 1\nprefs set BreadBuild \"true\"\nprefs set BreadBuilds \"true\"\n"
         "prefs set HamburgerBuild \"true\"\nprefs set HamburgerBuilds \"true\"\n"
         "prefs set CheeseBuild \"true\"\nprefs set CheeseBuilds \"true\"\n"
         "prefs set SugarBuild \"true\"\nprefs set SugarBuilds \"true\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefTestDir dir;
        FaultyDisk disk;
        Start(dir.path());
        Play(c.setup);
        Play("scene 1\nwait 2\n");
        const long start = disk.writes();
        Play("wait 60\n");
        const long writes = disk.writes() - start;
        driver.reset();
        // A commit writes a frame of the log (its header and its page); a checkpoint every 32.
        EXPECT_LE(writes, 61 * 2 + 61 / 32 * 3) << writes;
        EXPECT_GE(writes, 50) << "nothing saved the town's changes";
    }
}

TEST_F(TownSavesTest, AKillInTheTownTakesTheTimeSpentThereOffTheCountdownOnce) {
    PrefTestDir played;
    PrefTestDir relaunched;
    Start(played.path());
    Play(
        "clock set 2024-03-10T12:00:00\nprefs set Novice 1\nprefs set Power 0\nscene 1\n"
        "app pause\napp resume\n");
    for (int second = 0; second < 12; ++second) Play("frames 60\nclock advance 1\n");
    const float left = PlayerPrefs::GetFloat("RecoveryTime");
    ASSERT_NEAR(left, 1788, 0.05);
    CopyAsKilled(played.path(), relaunched.path());
    driver.reset();

    Start(relaunched.path());
    Play("clock set 2024-03-10T12:00:12\nscene 0\n");
    // Saved at most a second before the kill, with the moment it was counted up to.
    EXPECT_GE(PlayerPrefs::GetFloat("RecoveryTime"), left - 1.05f);
    EXPECT_LE(PlayerPrefs::GetFloat("RecoveryTime"), left + 1.05f);
}

}  // namespace
}  // namespace bt
