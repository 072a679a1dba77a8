/*
 * Builds the open and close tweens of a panel and its backdrop, all passed through Keep so that
 * they wait for their owner to play them.
 */
#include "presentation/PanelTweens.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace bt::PanelTweens {

namespace {
constexpr float kPanelTime = 0.5f;  // seconds
constexpr float kBackdropAlpha = 100.0f / 255.0f;

TweenHandle Keep(TweenHandle tween) {
    return tween.SetAutoKill(false).SetUpdate(true).Pause();
}
}  // namespace

TweenHandle BackdropOpen(Image& backdrop) {
    return Keep(DOFade(backdrop, kBackdropAlpha, kPanelTime));
}

TweenHandle BackdropClose(Image& backdrop) {
    GameObject& object = backdrop.gameObject();
    // Hiding waits for the end of the fade, or the fade would not be seen.
    return Keep(DOFade(backdrop, 0, kPanelTime).OnComplete([&object] { object.SetActive(false); }));
}

// Nothing here activates the target, so the caller must do that for the growth to show.
TweenHandle Opening(GameObject& target) {
    return Keep(DOScale(target.transform(), 1, kPanelTime).SetEase(Ease::OutBack));
}

TweenHandle Closing(GameObject& target) {
    return Keep(
        DOScale(target.transform(), 0, kPanelTime).SetEase(Ease::InBack).OnComplete([&target] {
            target.SetActive(false);
        }));
}

}  // namespace bt::PanelTweens
