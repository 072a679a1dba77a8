/*
 * Pays a building's income once, then shows it as a rising, fading label. Start does the paying
 * and prepares two paused tweens, and Up plays both from the beginning. Up pays nothing, so a
 * replay cannot add coins again.
 */
#include "presentation/FloatUp.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Saturating.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"
#include "state/Production.h"

namespace bt {

namespace {
constexpr float kLifetime = 1;
constexpr float kRiseTo = 320;  // canvas units above the building's centre
}  // namespace

void FloatUp::Start() {
    text = gameObject().GetComponent<Text>();
    const DataManager& data = *DataManager::Instance;
    // A pop-up under anything but a building floats away without paying.
    if (GameObject* parent = gameObject().parent())
        if (auto build = BuildNamed(parent->name)) {
            // A building with no stored income pays 1 and shows "+1".
            int income = PlayerPrefs::GetInt(BuildKey(*build, "Income"), 1);
            text->text = "+" + std::to_string(income);
            // The sum stops at the integer limit instead of wrapping round to a negative balance.
            PlayerPrefs::SetInt(keys::Coin, SaturatingAdd(data.ReadCoinData(), income));
        }
    if (coinNum) coinNum->text = std::to_string(data.ReadCoinData());

    GameObject& self = gameObject();
    // Auto-kill is off so that Up can restart the tween after it has finished.
    textFade = DOFade(*text, 0, kLifetime)
                   .SetEase(Ease::Linear)
                   .SetAutoKill(false)
                   .SetUpdate(true)
                   .Pause();
    // Only the rise destroys the object; the fade lasts equally long, so the label is transparent
    // by then.
    textMove = DOLocalMoveY(transform(), kRiseTo, kLifetime)
                   .SetEase(Ease::Linear)
                   .SetAutoKill(false)
                   .SetUpdate(true)
                   .OnComplete([&self] { GameObject::Destroy(self); })
                   .Pause();
    Up();
}

void FloatUp::Up() {
    textFade.Restart();
    textMove.Restart();
}

}  // namespace bt
