/*
 * Checks the wallet's arithmetic, its refusals, its notices to subscribers and the saved form of
 * its balances. Wallet works through static calls on the store PlayerPrefs currently points to, so
 * each test chooses that store first and detaches it before it is destroyed. Adding holds the
 * result within an int, while spending either takes the whole price or changes nothing.
 * Subscribers hear the current amount at once and later amounts for as long as their subscription
 * lives.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "state/Wallet.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class WalletTest : public ::testing::Test {
  protected:
    // The store's initializer runs before this body, so the pointer is already valid.
    WalletTest() { PlayerPrefs::Use(store.get()); }
    // This body runs before the members are destroyed, so PlayerPrefs never keeps a pointer to a
    // freed store.
    ~WalletTest() override { PlayerPrefs::Use(nullptr); }

    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
};

TEST_F(WalletTest, AddsHeldToAnIntAndSpendsOnlyWhatIsThere) {
    enum Op { kAdd, kSpend };
    struct Case {
        const char* what;
        Balance balance;
        // The marker counts for adds only; a spend always has its value saved first.
        int saved;  // kMin: nothing saved
        Op op;
        int amount;
        bool done;
        int after;
    };
    const Case cases[] = {
        {"coins start at nothing", Balance::Coin, kMin, kAdd, 300, true, 300},
        {"energy starts full", Balance::Power, kMin, kAdd, 5, true, 15},
        {"adding stops at the top", Balance::Star, kMax - 2, kAdd, 10, true, kMax},
        {"a loss stops at the bottom", Balance::Coin, kMin + 1, kAdd, -10, true, kMin},
        {"spending all of it", Balance::Star, 40, kSpend, 40, true, 0},
        {"one short is refused", Balance::Coin, 2499, kSpend, 2500, false, 2499},
        {"a negative price is refused", Balance::Coin, 10, kSpend, -5, false, 10},
        {"the last energy", Balance::Power, 1, kSpend, 1, true, 0},
        {"no energy left", Balance::Power, 0, kSpend, 1, false, 0},
        {"nothing is payable out of a debt", Balance::Star, -3, kSpend, 0, true, -3},
    };
    // Indexed by the numeric value of Balance, so the order here must match the enum's.
    const char* keys[] = {"Coin", "Star", "Power"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The assignment frees the previous store, so PlayerPrefs must be pointed at the new one
        // before anything reads or writes.
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
        const char* key = keys[static_cast<int>(c.balance)];
        if (c.saved != kMin || c.op == kSpend) PlayerPrefs::SetInt(key, c.saved);
        std::vector<int> heard;
        Wallet::Subscription counter = Wallet::Subscribe([&](Balance b, int amount) {
            if (b == c.balance) heard.push_back(amount);
        });
        // Add has no refusal, so only a spend can turn this false.
        bool done = true;
        if (c.op == kAdd)
            EXPECT_EQ(Wallet::Add(c.balance, c.amount), c.after);
        else
            done = Wallet::Spend(c.balance, c.amount);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(Wallet::Get(c.balance), c.after);
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), c.after);
        // Told once on subscribing, and once more only for a change that was made.
        std::vector<int> told{heard.front()};
        // An accepted spend of 0 is told too: with -3 saved, the listener hears -3 twice. A
        // refused one leaves just the first call.
        if (done) told.push_back(c.after);
        EXPECT_EQ(heard, told);
    }
}

TEST_F(WalletTest, APriceOfCoinsAndStarsIsTakenWholeOrNotAtAll) {
    struct Case {
        int coins, stars;
        Wallet::Amount price;
        bool paid;
        int coinsAfter, starsAfter;
    };
    // One star short leaves all 5000 coins in place, so both balances are checked before either is
    // touched. A price of nothing is payable even at -7 coins.
    for (const Case& c :
         {Case{5000, 40, {5000, 40}, true, 0, 0}, Case{5000, 39, {5000, 40}, false, 5000, 39},
          Case{4999, 40, {5000, 40}, false, 4999, 40}, Case{-7, 0, {0, 0}, true, -7, 0}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.stars) + " stars");
        PlayerPrefs::SetInt("Coin", c.coins);
        PlayerPrefs::SetInt("Star", c.stars);
        EXPECT_EQ(Wallet::CanPay(c.price), c.paid);
        EXPECT_EQ(Wallet::Spend(c.price), c.paid);
        EXPECT_EQ(Wallet::Get(Balance::Coin), c.coinsAfter);
        EXPECT_EQ(Wallet::Get(Balance::Star), c.starsAfter);
    }
}

TEST_F(WalletTest, ACounterHearsUntilItsSubscriptionGoes) {
    std::vector<std::string> heard;
    auto listen = [&heard](const char* who) {
        return [&heard, who](Balance b, int amount) {
            if (b == Balance::Coin) heard.push_back(std::string(who) + std::to_string(amount));
        };
    };
    {
        Wallet::Subscription first = Wallet::Subscribe(listen("a"));
        // Moving hands the subscription on without a second greeting, and the end of the emptied
        // one does not silence the listener.
        Wallet::Subscription moved = std::move(first);
        Wallet::Subscription second = Wallet::Subscribe(listen("b"));
        Wallet::Add(Balance::Coin, 3);
        // Assigning an empty subscription ends b's. The add of 0 then reaches a alone, giving the
        // second "a3".
        second = Wallet::Subscription();
        Wallet::Add(Balance::Coin, 0);
    }
    // Both subscriptions have ended with the block, so this change is heard by nobody.
    Wallet::Add(Balance::Coin, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "b0", "a3", "b3", "a3"}));
    Wallet::Fill(Balance::Power, 10);
    EXPECT_EQ(Wallet::Get(Balance::Power), 10);
}

TEST(WalletStoreTest, BalancesComeBackFromTheSavedFileAsInts) {
    PrefTestDir dir;
    {
        auto saved = PrefStore::Open(dir.path());
        PlayerPrefs::Use(saved.get());
        Wallet::Add(Balance::Coin, 1234);
        ASSERT_TRUE(Wallet::Spend(Balance::Power, 3));
        ASSERT_TRUE(Wallet::Spend(Wallet::Amount{234, 0}));
        // Detached before the block closes the store and its file.
        PlayerPrefs::Use(nullptr);
    }
    auto reopened = PrefStore::Open(dir.path());
    PlayerPrefs::Use(reopened.get());
    // 0 + 1234 - 234 leaves 1000 coins, and the energy's starting 10 less 3 leaves 7.
    EXPECT_EQ(Wallet::Get(Balance::Coin), 1000);
    EXPECT_EQ(Wallet::Get(Balance::Power), 7);
    EXPECT_EQ(Wallet::Get(Balance::Star), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 1000);
    // Reading an int as a string gives the default, which shows the balance was saved as an int.
    EXPECT_EQ(PlayerPrefs::GetString("Coin", "not an int"), "not an int");
    PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace bt
