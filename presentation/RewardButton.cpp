/*
 * Switches a button and its last child in opposite directions.
 */
#include "presentation/RewardButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace bt {

void ShowRewardButtonReady(Button& button, bool ready) {
    button.interactable = ready;
    GameObject& object = button.gameObject();
    // A button without children changes only its interactable state.
    if (object.childCount() > 0) object.child(object.childCount() - 1).SetActive(!ready);
}

}  // namespace bt
