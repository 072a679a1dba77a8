/*
 * Writes one balance's announced amounts, or a countdown, into the Text beside it, and does
 * nothing when there is none.
 */
#include "town/BalanceCounter.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/Energy.h"
#include "state/TimeText.h"

namespace bt {

void BalanceCounter::Awake() {
    label_ = gameObject().GetComponent<Text>();
    // Other balances' announcements arrive here too and are dropped.
    heard_ = Wallet::Subscribe([this](Balance changed, int amount) {
        if (changed == balance) Show(amount);
    });
}

void BalanceCounter::ShowCountdown(float seconds) {
    if (label_) label_->text = MinutesSeconds(seconds);
}

void BalanceCounter::Show(int amount) {
    if (!label_) return;
    label_->text = balance == Balance::Power ? Energy::Label(amount) : std::to_string(amount);
}

}  // namespace bt
