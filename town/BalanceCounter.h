#pragma once

#include "platform/core/Component.h"
#include "state/Wallet.h"

namespace bt {

class Text;

// A balance's counter on the town's top bar: shows what the wallet announces for its balance,
// from its first frame until it goes. Energy reads "N/10"; while there is none the countdown to
// the refill stands in its place.
class BalanceCounter : public Component {
  public:
    Balance balance = Balance::Coin;

    void Awake() override;
    // The refill countdown's seconds left, shown in place of the amount.
    void ShowCountdown(float seconds);

  private:
    void Show(int amount);
    Text* label_ = nullptr;
    Wallet::Subscription heard_;
};

}  // namespace bt
