/*
 * Refreshes a gallery entry from the stored progress whenever it is enabled, and fills the detail
 * panel from the same ball index when asked.
 */
#include "town/PropUnlock.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

void PropUnlock::OnEnable() {
    const DataManager& data = *DataManager::Instance;
    // The range is checked first, so an index outside the ball list counts as locked. Kind 0 reads
    // the key numbered 1.
    bool introduced = index >= 0 && static_cast<size_t>(index) < data.ball.size() &&
                      PlayerPrefs::GetInt(IndexedKey(keys::Prop, index + 1), 0) == 1;
    unlock->SetActive(!introduced);
    lockBtn->SetActive(introduced);
    if (!introduced) {
        nameText->text = "???";
        return;
    }
    nameText->text = data.propTitle[index];
    img->sprite = data.ball[index];
    img->SetNativeSize();
}

// Does not check index itself: OnEnable activates the detail button only for an introduced kind
// within range.
void PropUnlock::Open() {
    AudioManager::Instance->PlaySound("click");
    openProp->SetActive(true);
    const DataManager& data = *DataManager::Instance;
    ball->sprite = data.ball[index];
    ball->SetNativeSize();
    introduce->text = data.propExplanation[index];
}

}  // namespace bt
