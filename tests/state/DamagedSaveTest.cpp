/*
 * Damages a saved preferences file on disk, opens it again and checks that the running game tells
 * the player how many values survived. The count flows from the store's damage report into a
 * notice on the main scene, which is worded anew when the language changes and hides after some
 * seconds. The store has to be closed before its file is edited as raw bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"
#include "presentation/SaveNotice.h"
#include "presentation/SceneIndex.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

TEST(DamagedSave, ThePlayerIsToldWhatWasKeptAndPlaysOnIt) {
    PrefTestDir dir;
    {
        auto store = PrefStore::Open(dir.path());
        store->SetInt("Novice", 1);
        store->SetInt("Coin", 1234);
        store->SetInt("Level", 9);
        for (int i = 0; i < 150; ++i) store->SetString("note" + std::to_string(i), "kept");
    }
    // Bytes flipped in the middle of the first page of rows, where SQLite refuses the file.
    std::string bytes = PrefTestDir::Read(dir.file());
    // XOR with a nonzero value changes each of the 32 bytes, 6096 to 6127, whatever it held. The
    // file must reach past them, which is what the 150 notes are for.
    for (size_t i = 0; i < 32; ++i) bytes[4096 + 2000 + i] ^= '\x5a';
    PrefTestDir::Write(dir.file(), bytes);

    testing::internal::CaptureStderr();
    auto store = PrefStore::Open(dir.path());
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store->damage());
    const size_t kept = store->damage()->kept;
    // 153 values were written, so the damage may cost some but not most. The exact count is left
    // open, and both expected sentences are built from it.
    EXPECT_GT(kept, 100u);
    FakeClock clock;
    Services services(*store, clock);
    LocalizationManager::Reset();
    GameApp app(std::make_unique<HeadlessBackend>(Vec2{1080, 1920}), 1);
    app.Start(SceneIndex::kMain);
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) app.engine().Frame(1.0f / 60);
    };
    frames(2);
    const SaveNotice& notice = *SaveNotice::Instance;
    // Reads the label anew at each call, so it follows the language switch.
    const auto said = [&] { return notice.label->gameObject().GetComponent<Text>()->text; };
    ASSERT_TRUE(notice.strip->activeInHierarchy());
    EXPECT_EQ(said(), "the save was damaged: " + std::to_string(kept) + " saved values were kept");
    LocalizationManager::SetLanguage("Chinese");
    frames(1);
    EXPECT_EQ(said(), "存档已损坏：保留了 " + std::to_string(kept) + " 项已保存的数据");
    // It goes after a while, and what was kept is the game's from now on.
    frames(11 * 60);
    EXPECT_FALSE(notice.strip->activeInHierarchy());
    LocalizationManager::Reset();
}

}  // namespace
}  // namespace bt
