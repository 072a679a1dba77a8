#pragma once

#include <memory>

#include "platform/core/Object.h"

namespace bt {

class GameObject;
class Text;
struct AdSlot;

// The full-screen ad on screen: its overlay objects in the scene that survives loads (a dim
// backdrop that swallows taps, a card with the "Ad" tag, the creative and the countdown), the
// countdown on unscaled time and the close button that appears when it ends. While it is up the
// engine holds the game still; it removes its objects and lets the game go on when it goes.
class AdOverlay {
  public:
    // `seconds` of countdown from `shownAt` (network time); a rewarded ad with `paysAtEnd` pays
    // when the countdown ends.
    AdOverlay(std::weak_ptr<AdSlot> slot, bool rewarded, float seconds, bool paysAtEnd,
              double shownAt);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    [[nodiscard]] const std::weak_ptr<AdSlot>& slot() const { return slot_; }
    [[nodiscard]] bool paysAtEnd() const { return paysAtEnd_; }
    // A rewarded ad that has not paid yet.
    [[nodiscard]] bool canPay() const { return rewarded_ && !paid_; }

    // Moves the countdown on to `now`; true on the call where it ends.
    bool Tick(double now);
    // The countdown is over at once: the close button shows.
    void EndCountdown();
    void MarkPaid();

  private:
    void Build();
    void ShowCountdown(double now);

    std::weak_ptr<AdSlot> slot_;
    bool rewarded_;
    bool paysAtEnd_;
    bool paid_ = false;
    bool counting_ = true;
    double endsAt_;
    Weak<GameObject> root_;
    Text* countdown_ = nullptr;  // children of root_, alive while it is
    GameObject* close_ = nullptr;
};

}  // namespace bt
