/*
 * Checks how the game picks its language on a first run from an ordered list of language codes.
 * The plain tests call Choose directly; the store tests call StoreIfUnset against a store on disk
 * and read the saved number back.
 */
#include "presentation/FirstLanguage.h"

#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "state/PrefKeys.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

TEST(FirstLanguageTest, TakesTheFirstLanguageTheGameHas) {
    struct Case {
        const char* what;
        std::vector<std::string> languages;
        Language chosen;
    };
    // The order of the list decides, not the order of the game's own languages: "fr" is passed
    // over, then "ar" wins over the later "zh". English is the answer when no entry matches or the
    // list is empty.
    const Case cases[] = {
        {"Chinese", {"zh"}, Language::CN},
        {"Arabic", {"ar"}, Language::AR},
        {"English", {"en"}, Language::EN},
        {"the first the game has wins", {"fr", "ar", "zh"}, Language::AR},
        {"English before a later Chinese", {"de", "en", "zh"}, Language::EN},
        {"none the game has", {"fr", "de"}, Language::EN},
        {"nothing asked for", {}, Language::EN},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstLanguage::Choose(c.languages), c.chosen) << c.what;
}

class FirstLanguageStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Use(store_.get()); }
    // PlayerPrefs is detached here because the fixture's members, the store among them, are
    // destroyed after TearDown.
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    // The directory is declared before the store so that it exists when the store opens and
    // outlives it.
    PrefTestDir dir_;
    std::unique_ptr<PrefStore> store_ = PrefStore::Open(dir_.path());
};

TEST_F(FirstLanguageStoreTest, StoresTheChoiceOnlyWhenNoneIsStored) {
    FirstLanguage::StoreIfUnset({"ar"});
    // The default of -1 matches no language, so a key that was never written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::CurrentLanguage, -1), static_cast<int>(Language::AR));
    // From then on the stored language is the player's, whatever the desktop says.
    FirstLanguage::StoreIfUnset({"zh"});
    EXPECT_EQ(PlayerPrefs::GetInt(keys::CurrentLanguage, -1), static_cast<int>(Language::AR));
    // Saved with the game's next save, as a choice in the settings is: a second run reads it.
    PlayerPrefs::Save();
    store_ = PrefStore::Open(dir_.path());
    // The assignment above destroyed the first store, so PlayerPrefs must be pointed at the new
    // one before it is read.
    PlayerPrefs::Use(store_.get());
    EXPECT_EQ(PlayerPrefs::GetInt(keys::CurrentLanguage, -1), static_cast<int>(Language::AR));
}

TEST_F(FirstLanguageStoreTest, LeavesAStoredValueItCannotReadAlone) {
    // 7 stands for no language, yet it counts as stored: being set is what matters, not being
    // valid.
    PlayerPrefs::SetInt(keys::CurrentLanguage, 7);
    FirstLanguage::StoreIfUnset({"zh"});
    EXPECT_EQ(PlayerPrefs::GetInt(keys::CurrentLanguage, -1), 7);
}

}  // namespace
}  // namespace bt
