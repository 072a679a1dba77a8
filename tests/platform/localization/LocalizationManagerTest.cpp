/*
 * Runs the static language manager against three small tables written to a temporary folder. The
 * fixture points the asset root at that folder and resets the manager, and its destructor undoes
 * both, since that state is shared by the whole process. The tests cover lookup with its
 * fallbacks, refusal of unknown names, listeners that change the list while it is being notified,
 * and restoring a saved choice.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <stdexcept>

#include "platform/assets/Assets.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// Small tables where Chinese lacks one English text and Arabic has its own extra key.
class LocalizationManagerTest : public ::testing::Test {
  protected:
    LocalizationManagerTest() {
        fs::create_directories(root / "texts");
        // Each stream is a temporary that closes at the end of its statement, so the tables are
        // complete on disk before anything reads them.
        std::ofstream(root / "texts/en.txt") << "start = Start\nhome = Home\n";
        std::ofstream(root / "texts/zh.txt") << "start = 开始\n";
        std::ofstream(root / "texts/ar.txt") << "start = ابدأ\nhome = الرئيسية\nonly = فقط\n";
        Assets::SetRoot(root);
        LocalizationManager::Reset();
    }
    ~LocalizationManagerTest() override {
        LocalizationManager::Reset();
        Assets::SetRoot({});
        fs::remove_all(root);
    }
    // The process id keeps test programs running side by side apart. Tests in one process share
    // the path, so the destructor has to remove the folder.
    const fs::path root = fs::temp_directory_path() / ("bt-l10n-" + std::to_string(getpid()));
};

TEST_F(LocalizationManagerTest, TranslateFallsBackToEnglishThenToTheKey) {
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    // Chinese "home" is missing from zh.txt and falls back to the English "Home"; "nothing" is in
    // no table and comes back as the key itself. English does not borrow "only" from Arabic.
    const Case cases[] = {
        {"English", "start", "Start"},     {"English", "only", "only"},  // Arabic's extra key
        {"Chinese", "start", "开始"},      {"Chinese", "home", "Home"},
        {"Chinese", "nothing", "nothing"}, {"Arabic", "home", "الرئيسية"},
        {"Arabic", "only", "فقط"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        LocalizationManager::SetLanguage(c.language);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.language);
        EXPECT_EQ(LocalizationManager::Translate(c.key), c.text);
    }
}

TEST_F(LocalizationManagerTest, UnknownLanguageIsRefusedAndChangesNothing) {
    LocalizationManager::SetLanguage("Arabic");
    // Names must match exactly: a different case, an unlisted short form, an empty name and a
    // trailing space are each refused.
    for (const char* name : {"english", "CN", "", "Chinese "}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(LocalizationManager::SetLanguage(name), std::invalid_argument);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Arabic");
    }
}

TEST_F(LocalizationManagerTest, ListenersRunOnEachRealChangeUntilRemoved) {
    std::vector<std::string> heard;
    // Declared ahead of the first listener, which captures it by reference and reads it only once
    // the real id has been stored.
    LocalizationManager::ListenerId second = 0;
    // The first listener removes the second mid-notification: it must not run on a dead entry.
    const auto first = LocalizationManager::AddListener([&] {
        heard.push_back("1:" + LocalizationManager::CurrentLanguage());
        if (LocalizationManager::CurrentLanguage() == "Arabic")
            LocalizationManager::RemoveListener(second);
    });
    second = LocalizationManager::AddListener(
        [&] { heard.push_back("2:" + LocalizationManager::CurrentLanguage()); });

    LocalizationManager::SetLanguage("Chinese");
    LocalizationManager::SetLanguage("Chinese");  // no change, no call
    LocalizationManager::SetLanguage("Arabic");
    LocalizationManager::RemoveListener(first);
    LocalizationManager::SetLanguage("English");
    // On the change to Arabic the first listener removes the second, so "2:Arabic" is missing; by
    // the change to English both are gone.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:Chinese", "2:Chinese", "1:Arabic"}));
}

TEST_F(LocalizationManagerTest, RestoreTakesTheSavedLanguage) {
    auto store = PrefStore::InMemory();
    PlayerPrefs::Use(store.get());
    struct Case {
        std::optional<int> saved;
        const char* language;
    };
    // The order matters: the rows share one store and one manager. The unsaved row must come first
    // because nothing erases the preference later, and 7 expects Arabic only because the row
    // before it left that language set.
    const Case cases[] = {
        {std::nullopt, "English"},
        {0, "Chinese"},
        {1, "English"},
        {2, "Arabic"},
        {7, "Arabic"},  // unknown value: stays as it was
    };
    for (const Case& c : cases) {
        if (c.saved) store->SetInt("CurrentLanguage", *c.saved);
        LocalizationManager::Restore();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.language) << c.saved.value_or(-1);
    }
    // The preferences were given a raw pointer to the local store, so they are detached before it
    // is destroyed.
    PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace bt
