/*
 * Fades a world sprite by tweening its color's alpha in place, leaving red, green and blue as they
 * are.
 */
#include "platform/ui/SpriteTweens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace bt {

TweenHandle DOFade(SpriteRenderer& sprite, float endAlpha, float duration) {
    return Tween::To(
        sprite, [&sprite] { return sprite.color.a; }, [&sprite](float a) { sprite.color.a = a; },
        endAlpha, duration);
}

}  // namespace bt
