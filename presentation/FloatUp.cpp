/*
 * Pays a building's income as the label appears, then plays a fade and a rise together. Start
 * prepares both tweens paused and calls Up, which restarts them; the end of the rise destroys the
 * object.
 */
#include "presentation/FloatUp.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "state/Production.h"
#include "state/Wallet.h"

namespace bt {

namespace {
constexpr float kLifetime = 1;
constexpr float kRiseTo = 320;  // canvas units above the building's centre
}  // namespace

void FloatUp::Start() {
    text = gameObject().GetComponent<Text>();
    if (payer) {
        // PayIncome both credits the coins and returns the amount shown, so it must run only once
        // per pop-up.
        text->text = "+" + std::to_string(PayIncome(*payer));
    } else {
        // Paying nothing still shows the coin counter afresh, as every pop-up does.
        Wallet::Add(Balance::Coin, 0);
    }

    GameObject& self = gameObject();
    textFade = DOFade(*text, 0, kLifetime)
                   .SetEase(Ease::Linear)
                   .SetAutoKill(false)
                   .SetUpdate(true)
                   .Pause();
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
