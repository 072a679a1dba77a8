#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ads/AdType.h"
#include "platform/core/Component.h"

namespace bt {

class Button;
class GameObject;

// What a screen offers the ad broker while it lives: the pay-out of each ad kind it grants and
// its reward buttons, whose ready / not-ready look follows the rewarded ad. The screen holds the
// value; once the value is gone or the screen's object is removed, the broker no longer sees
// either, so a reward that arrives late pays nothing rather than reaching a dead screen.
class AdRegistration {
  public:
    template <class Screen>
    using Payouts = std::vector<std::pair<AdType, void (Screen::*)()>>;

    AdRegistration() = default;
    // Registers `screen`'s reward buttons (its field `buttons`) and the handlers that pay its
    // kinds. Both are read through the screen each time, so buttons added later count too.
    template <class Screen>
    AdRegistration(Screen& screen, std::vector<Button*> Screen::*buttons, Payouts<Screen> payouts)
        : AdRegistration(
              static_cast<Component&>(screen),
              [buttons](Component& c) -> const std::vector<Button*>& {
                  return static_cast<Screen&>(c).*buttons;
              },
              Bind(std::move(payouts))) {}
    AdRegistration(AdRegistration&& other) noexcept;
    AdRegistration& operator=(AdRegistration&& other) noexcept;
    AdRegistration(const AdRegistration&) = delete;
    AdRegistration& operator=(const AdRegistration&) = delete;
    ~AdRegistration();

    // Runs the pay-out of `type` of the newest live screen that grants it; none grants it: nothing.
    static void Pay(AdType type);
    // The reward buttons of every live screen, oldest screen first.
    [[nodiscard]] static std::vector<Button*> RewardButtons();
    // The live screens' reward button on `object`, or nullptr when it is none of them.
    [[nodiscard]] static Button* RewardButtonOn(const GameObject& object);

  private:
    using ButtonsOf = std::function<const std::vector<Button*>&(Component&)>;
    using Payout = std::function<void(Component&)>;
    using BoundPayouts = std::vector<std::pair<AdType, Payout>>;
    struct Entry;

    template <class Screen>
    static BoundPayouts Bind(Payouts<Screen> payouts) {
        BoundPayouts bound;
        // No structured binding: clang before 16 (the browser build's) cannot capture one.
        for (const auto& payout : payouts) {
            auto handler = payout.second;
            bound.emplace_back(payout.first,
                               [handler](Component& c) { (static_cast<Screen&>(c).*handler)(); });
        }
        return bound;
    }
    AdRegistration(Component& screen, ButtonsOf buttons, BoundPayouts payouts);
    void Release();
    static std::vector<Entry>& Entries();
    static Component* Live(const Entry& entry);

    uint64_t id_ = 0;  // 0: registers nothing
};

}  // namespace bt
