/*
 * Awake writes the label and prepares its three tweens; Start then either plays them together or
 * empties the label.
 */
#include "presentation/Up.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "state/TimeBonus.h"

namespace bt {

namespace {
constexpr float kShowTime = 1.5f;

// Paused so that nothing moves before Start, and not killed on completion so that the handles stay
// usable for Restart.
TweenHandle Prepared(TweenHandle tween) {
    return tween.SetEase(Ease::Linear).SetAutoKill(false).SetUpdate(true).Pause();
}
}  // namespace

void Up::Awake() {
    text = gameObject().GetComponent<Text>();
    text->text = "+" + std::to_string(TimeBonus::Seconds());
    GameObject& self = gameObject();
    textFade = Prepared(DOFade(*text, 0, kShowTime));
    textScale = Prepared(DOScale(transform(), 0, kShowTime));
    // All three tweens last equally long, so hiding here cuts none short.
    textMove = Prepared(DOLocalMoveY(transform(), 0, kShowTime)).OnComplete([&self] {
        self.SetActive(false);
    });
}

void Up::Start() {
    if (TimeBonus::Upgrades() <= 0) {
        text->text.clear();
        return;
    }
    textFade.Restart();
    textMove.Restart();
    textScale.Restart();
}

}  // namespace bt
