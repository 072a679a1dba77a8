/*
 * Awake writes the label and builds three paused tweens; Start then either plays them together or
 * blanks the text and leaves them paused.
 */
#include "presentation/Up.h"

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace bt {

namespace {
constexpr std::string_view kGameTime = "GameTime";
constexpr std::string_view kCount = "Count";  // building upgrades made so far
constexpr float kShowTime = 1.5f;

// Without auto-kill a finished tween stays valid, and it waits paused until Start restarts it.
TweenHandle Prepared(TweenHandle tween) {
    return tween.SetEase(Ease::Linear).SetAutoKill(false).SetUpdate(true).Pause();
}
}  // namespace

void Up::Awake() {
    text = gameObject().GetComponent<Text>();
    text->text = "+" + std::to_string(PlayerPrefs::GetInt(kGameTime, 0));
    GameObject& self = gameObject();
    textFade = Prepared(DOFade(*text, 0, kShowTime));
    textScale = Prepared(DOScale(transform(), 0, kShowTime));
    // All three tweens last kShowTime, so one completion callback is enough to hide the object.
    textMove = Prepared(DOLocalMoveY(transform(), 0, kShowTime)).OnComplete([&self] {
        self.SetActive(false);
    });
}

void Up::Start() {
    if (PlayerPrefs::GetInt(kCount, 0) <= 0) {
        text->text.clear();
        return;
    }
    textFade.Restart();
    textMove.Restart();
    textScale.Restart();
}

}  // namespace bt
