/*
 * Keeps the balances in the preference store and tells listeners about them. Add, Spend and Fill
 * pass their changes through Write, which stores the amount and then announces it. Listeners sit
 * in one shared list, and each Subscription holds the id that removes its entry when it is
 * destroyed.
 */
#include "state/Wallet.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Saturating.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "state/Energy.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {

struct Heard {
    size_t id;
    Wallet::Listener listener;
};

std::vector<Heard>& Listeners() {
    static std::vector<Heard> listeners;
    return listeners;
}

size_t& LastId() {
    static size_t id = 0;
    return id;
}

std::string_view Key(Balance balance) {
    switch (balance) {
        case Balance::Coin:
            return keys::Coin;
        case Balance::Star:
            return keys::Star;
        case Balance::Power:
            break;
    }
    return keys::Power;
}

int Default(Balance balance) {
    // Energy starts full for a new player, so the first levels can be played without waiting.
    return balance == Balance::Power ? Energy::kFull : 0;
}

void Announce(Balance balance, int amount) {
    // A listener may subscribe or leave while it hears: it is told from a copy.
    std::vector<Heard> heard = Listeners();
    for (const Heard& h : heard) h.listener(balance, amount);
}

void Write(Balance balance, int amount) {
    // Stored before it is announced, so a listener that calls Get sees the new amount.
    PlayerPrefs::SetInt(Key(balance), amount);
    Announce(balance, amount);
}

}  // namespace

Wallet::Subscription::Subscription(Subscription&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

Wallet::Subscription& Wallet::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // This object takes the other's id and leaves it 0, while the old id moves into `gone`,
        // whose destructor removes the old listener at the end of the block.
        Subscription gone(std::exchange(id_, std::exchange(other.id_, 0)));
    }
    return *this;
}

Wallet::Subscription::~Subscription() {
    if (id_ == 0) return;
    std::erase_if(Listeners(), [id = id_](const Heard& h) { return h.id == id; });
}

int Wallet::Get(Balance balance) {
    return PlayerPrefs::GetInt(Key(balance), Default(balance));
}

int Wallet::Add(Balance balance, int amount) {
    int now = SaturatingAdd(Get(balance), amount);
    if (amount == 0) {
        // Nothing is written here, so a balance that was never saved keeps following its default.
        Announce(balance, now);
    } else {
        Write(balance, now);
    }
    return now;
}

namespace {
// Nothing is always payable, even out of a balance a damaged save left below zero.
bool Holds(Balance balance, int amount) {
    return amount == 0 || (amount > 0 && Wallet::Get(balance) >= amount);
}
}  // namespace

bool Wallet::Spend(Balance balance, int amount) {
    if (!Holds(balance, amount)) return false;
    Write(balance, Get(balance) - amount);
    return true;
}

bool Wallet::CanPay(Amount price) {
    return Holds(Balance::Coin, price.coin) && Holds(Balance::Star, price.star);
}

bool Wallet::Spend(Amount price) {
    // Both parts are checked before either is taken: a price of 100 coins and 3 stars against 200
    // coins and 2 stars leaves the coins untouched.
    if (!CanPay(price)) return false;
    PrefTransaction both;
    Write(Balance::Coin, Get(Balance::Coin) - price.coin);
    Write(Balance::Star, Get(Balance::Star) - price.star);
    return true;
}

void Wallet::Fill(Balance balance, int amount) {
    Write(balance, amount);
}

Wallet::Subscription Wallet::Subscribe(Listener listener) {
    // The first calls come before the listener is moved into the list, as it could not be called
    // afterwards.
    for (Balance b : {Balance::Coin, Balance::Star, Balance::Power}) listener(b, Get(b));
    // Incrementing first makes the first id 1, which keeps 0 free to mean no subscription.
    size_t id = ++LastId();
    Listeners().push_back({id, std::move(listener)});
    return Subscription(id);
}

}  // namespace bt
