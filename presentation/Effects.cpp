#include "presentation/Effects.h"

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "presentation/SelfRemove.h"

namespace bt {

namespace {

constexpr float kStarBurstTime = 0.8f;

// A sparkle that swells and fades behind a star as it lands on the win panel.
void StarEffect(GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSize(320, 320);
    auto& image = root.AddComponent<Image>();
    image.sprite = "sprites/ui/sparkle.svg";
    image.raycastTarget = false;
    root.transform().localScale = {0.3f, 0.3f, 1};
    DOScale(root.transform(), 1.4f, kStarBurstTime).SetUpdate(true);
    DOLocalRotate(root.transform(), 90, kStarBurstTime).SetUpdate(true);
    DOFade(image, 0, kStarBurstTime).SetUpdate(true);
    root.AddComponent<SelfRemove>().lifetime = kStarBurstTime;
}

}  // namespace

void RegisterEffectTemplates() {
    if (!Templates::Has("starEffect")) Templates::Register("starEffect", StarEffect);
}

}  // namespace bt
