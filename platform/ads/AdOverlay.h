#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace bt {

class Canvas;
class GameObject;
class Text;
struct AdSlot;

// The full-screen ad on screen: its overlay objects in the scene that survives loads (a dim
// backdrop, a card with the "Ad" tag, the creative and the countdown), the countdown on unscaled
// time and the close button that appears when it ends. While it is up the engine holds the game
// still; it removes its objects and lets the game go on when it goes.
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
    // The frame's pointer, which is the ad's alone: true when a tap that went down on the close
    // button comes up on it.
    bool CloseTapped(const Input::State& pointer);
    void MarkPaid();

  private:
    void Build();
    void ShowCountdown(double now);
    [[nodiscard]] bool OnClose(Vec2 screenPoint) const;

    std::weak_ptr<AdSlot> slot_;
    bool rewarded_;
    bool paysAtEnd_;
    bool paid_ = false;
    bool counting_ = true;
    bool pressedClose_ = false;
    double endsAt_;
    Weak<GameObject> root_;
    // root_'s canvas and objects under it: alive while root_ is.
    Canvas* canvas_ = nullptr;
    Text* countdown_ = nullptr;
    GameObject* close_ = nullptr;
};

}  // namespace bt
