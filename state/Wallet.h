#pragma once

#include <cstddef>
#include <functional>

namespace bt {

// The three balances the player holds.
enum class Balance { Coin, Star, Power };

// The one owner of the balances: every change of Coin, Star or Power goes through here, is kept
// in the store under its key ("Coin", "Star", "Power") as an int, and is announced to whoever
// shows it. Adding stops at the ends of an int rather than wrapping, and spending more than is
// held changes nothing.
class Wallet {
  public:
    // Told the balance and its new amount after every change.
    using Listener = std::function<void(Balance, int)>;

    // Hears the wallet until it is destroyed: a counter holds one for as long as it is shown.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

      private:
        friend class Wallet;
        explicit Subscription(size_t id) : id_(id) {}
        size_t id_ = 0;  // 0: hears nothing
    };

    // Coins and stars that go together, as a price does.
    struct Amount {
        int coin = 0;
        int star = 0;
    };

    // The saved amount, with the game's defaults when nothing is saved (10 energy, else 0).
    [[nodiscard]] static int Get(Balance balance);
    // Adds `amount` (held to the range of an int) and gives the new amount. Adding nothing still
    // announces the amount, so a counter is shown afresh.
    static int Add(Balance balance, int amount);
    // Takes `amount` if that much is held; refused (false, nothing changed) when short or when
    // the amount is below zero. Nothing can always be taken.
    [[nodiscard]] static bool Spend(Balance balance, int amount);
    // Takes both or neither.
    [[nodiscard]] static bool Spend(Amount price);
    [[nodiscard]] static bool CanPay(Amount price);
    // Sets the amount outright: a refill.
    static void Fill(Balance balance, int amount);

    // The listener also hears each balance once now, so a counter starts out right.
    [[nodiscard]] static Subscription Subscribe(Listener listener);
};

}  // namespace bt
