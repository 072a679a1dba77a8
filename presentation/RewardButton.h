#pragma once

namespace bt {

class Button;

// A rewarded-ad button's look: interactable with its not-ready marker (its last child) hidden
// when an ad can be shown, otherwise disabled with the marker showing.
void ShowRewardButtonReady(Button& button, bool ready);

}  // namespace bt
