/*
 * Follows the notice that tells the player progress is not being saved. A second SQLite connection
 * locks the save file, a changed value is saved, and the notice must appear, survive a scene
 * change, follow the language and vanish once the value reaches the file. Frames are stepped by
 * hand, so the wait for the retry is counted in frames.
 */
#include "presentation/SaveNotice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"
#include "presentation/SceneIndex.h"
#include "tests/platform/prefs/PrefFiles.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

// The whole game over a store on disk that another connection can lock, as another copy of
// the game would.
class SaveNoticeTest : public ::testing::Test {
  protected:
    // Each member here needs the ones above it: the store opens in the directory, and the services
    // refer to the store and the clock. Reordering them would break construction and teardown.
    PrefTestDir dir;
    std::unique_ptr<PrefStore> store = PrefStore::Open(dir.path());
    FakeClock clock;
    Services services{*store, clock};
    std::unique_ptr<GameApp> app;
    sqlite3* other = nullptr;

    void SetUp() override {
        // The language is state shared between tests, so it is reset before the app builds its
        // labels.
        LocalizationManager::Reset();
        app = std::make_unique<GameApp>(std::make_unique<HeadlessBackend>(Vec2{1080, 1920}), 1);
        app->Start(SceneIndex::kMain);
        Frames(2);
    }
    void TearDown() override {
        // Releases the lock even when a failed assertion ended the test early, and does so before
        // the app shuts down.
        Unlock();
        app.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->engine().Frame(1.0f / 60);
    }
    void Lock() {
        sqlite3_open(dir.file().c_str(), &other);
        // An exclusive transaction keeps the game's connection from writing until it is rolled
        // back.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        // Lets TearDown call this again after a test has already unlocked.
        if (other == nullptr) return;
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        other = nullptr;
    }
    [[nodiscard]] static bool Shown() { return SaveNotice::Instance->strip->activeInHierarchy(); }
    [[nodiscard]] static std::string Said() {
        return SaveNotice::Instance->label->gameObject().GetComponent<Text>()->text;
    }
};

TEST_F(SaveNoticeTest, ShowsInEverySceneWhileTheFileIsBusyAndGoesOnceTheChangeLands) {
    EXPECT_FALSE(Shown());
    Lock();
    // Holds back what is written to stderr while the file is locked; the captured text is dropped
    // at the end.
    testing::internal::CaptureStderr();
    PlayerPrefs::SetInt("Coin", 5);
    PlayerPrefs::Save();
    Frames(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Said(), "progress is not being saved: the save file is in use by another program");

    app->engine().scenes().LoadScene(SceneIndex::kGame);
    Frames(2);
    EXPECT_TRUE(Shown());
    LocalizationManager::SetLanguage("Chinese");
    // No frame runs after the language change, so the label must be rewritten at once.
    EXPECT_EQ(Said(), "进度未能保存：存档文件正被其他程序占用");

    Unlock();
    // Written again within a second of the lock going, with no further change to carry it.
    Frames(61);
    EXPECT_FALSE(Shown());
    // Reads the file itself rather than asking PlayerPrefs, which proves that the value reached
    // the disk.
    EXPECT_EQ(SqlText(dir.file(), "SELECT value FROM prefs WHERE key = 'Coin'"), "5");
    testing::internal::GetCapturedStderr();
    LocalizationManager::Reset();
}

}  // namespace
}  // namespace bt
