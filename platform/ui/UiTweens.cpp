/*
 * Each tween pairs a getter with a setter on one property, and the tween engine drives the setter
 * towards the end value.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace bt {

TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration) {
    // The lambdas hold only a reference, so the tween must stay bound to the graphic.
    return Tween::To(
        graphic, [&graphic] { return graphic.alpha(); },
        [&graphic](float a) { graphic.SetAlpha(a); }, endAlpha, duration);
}

TweenHandle DOFillAmount(Image& image, float end, float duration) {
    return Tween::To(
        image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; },
        end, duration);
}

}  // namespace bt
