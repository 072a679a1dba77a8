/*
 * Runs levels over saves holding the largest and smallest 32-bit values and checks that sums stop
 * at a limit instead of wrapping. Each case calls Restart() to get a fresh store, writes its
 * extremes, then starts the level and steps the HUD by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "level/BlockManager.h"
#include "level/GameBtnManager.h"
#include "level/LevelState.h"
#include "level/UIManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A level over a save whose numbers sit at the ends of what the store holds.
class StoredExtremesTest : public LevelFixture {
  protected:
    void Restart() {
        app.reset();
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        PlayerPrefs::SetInt("Level", 2);
    }
    UIManager& Hud() { return *UIManager::Instance; }
};

TEST_F(StoredExtremesTest, AnyTimeBonusReadsAsMinutesAndSeconds) {
    struct Case {
        int32_t bonus;
        const char* waiting;
        const char* first;  // nullptr: the first running step ends the level
    };
    // The cases imply a base time of 300 s: a bonus of -299 leaves 1 s, and -300 or less leaves
    // none. With kMax the sum is held at 2147483647 s, which is 35791394 minutes and 7 seconds.
    for (const Case& c : {Case{kMax, "35791394:07", "35791394:07"}, Case{-299, "00:01", "00:00"},
                          Case{-300, "00:00", nullptr}, Case{-301, "00:00", nullptr},
                          Case{kMin, "00:00", nullptr}}) {
        SCOPED_TRACE(c.bonus);
        Restart();
        PlayerPrefs::SetInt("GameTime", c.bonus);
        StartLevel();
        EXPECT_EQ(Hud().time->text, c.waiting);
        GameBtnManager::Instance->EasyClose();
        // Called directly to run exactly one step, enough to end a level that has no time left.
        Hud().FixedUpdate();
        const float fill = Hud().progress->fillAmount;
        EXPECT_TRUE(fill >= 0 && fill <= 1) << fill;
        EXPECT_EQ(LevelState::Instance->gameOver(), c.first == nullptr);
        EXPECT_EQ(Hud().time->text, c.first != nullptr ? c.first : c.waiting);
    }
}

TEST_F(StoredExtremesTest, BalancesStopAtTheLargestInt) {
    Restart();
    // Only 2 below the limit, so even the bread income of 3 would overflow without a cap.
    PlayerPrefs::SetInt("Coin", kMax - 2);
    PlayerPrefs::SetString("BreadBuilds", "true");
    PlayerPrefs::SetString("CheeseBuilds", "true");
    PlayerPrefs::SetInt("BreadIncome", 3);
    PlayerPrefs::SetInt("CheeseIncome", kMax);
    StartLevel();
    GameBtnManager::Instance->EasyClose();
    for (int i = 0; i < 55; ++i) Hud().FixedUpdate();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), kMax);

    Restart();
    // Adding 3 stars to kMax - 1 would pass the limit by 2.
    PlayerPrefs::SetInt("Star", kMax - 1);
    StartLevel();
    // A stored level with no file behind it plays as the first one.
    PlayerPrefs::SetInt("Level", kMax);
    Hud().starNum = 3;
    BlockManager& count = *BlockManager::Instance;
    // The block count is copied before the loop, so the number of calls stays fixed while blocks
    // are being destroyed.
    for (int left = count.blocks; left > 0; --left) count.BlockGetDestroy();
    EXPECT_EQ(PlayerPrefs::GetInt("Star"), kMax);
    // Winning moves on from level 1, the one actually played, not from the stored kMax.
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
}

}  // namespace
}  // namespace bt
