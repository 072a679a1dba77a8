/*
 * Checks that the static PlayerPrefs calls read and write the store last given to Use, and throw
 * std::logic_error when there is none.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/prefs/PrefStore.h"

namespace bt {
namespace {

TEST(PlayerPrefs, ForwardsToTheInstalledStore) {
    const auto store = PrefStore::InMemory();
    PlayerPrefs::Use(store.get());
    PlayerPrefs::SetInt("Coin", 300);
    PlayerPrefs::SetFloat("RecoveryTime", 1800);
    PlayerPrefs::SetString("BreadBuild", "true");
    // Written behind PlayerPrefs' back, so reading it below proves that values come from the store
    // itself.
    store->SetInt("signNum", 2);

    EXPECT_EQ(store->GetInt("Coin"), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("signNum"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("RecoveryTime"), 1800);
    EXPECT_EQ(PlayerPrefs::GetString("BreadBuild", "false"), "true");
    EXPECT_EQ(PlayerPrefs::GetInt("Power", 10), 10);
    PlayerPrefs::DeleteKey("signNum");
    EXPECT_FALSE(PlayerPrefs::HasKey("signNum"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Coin"));
    // The store dies with this scope, so it is taken out before its pointer dangles.
    PlayerPrefs::Use(nullptr);
}

TEST(PlayerPrefs, UseWithoutAStoreIsAProgrammingError) {
    PlayerPrefs::Use(nullptr);
    EXPECT_THROW((void)PlayerPrefs::GetInt("Coin"), std::logic_error);
    EXPECT_THROW(PlayerPrefs::SetInt("Coin", 1), std::logic_error);
}

}  // namespace
}  // namespace bt
