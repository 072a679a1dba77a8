/*
 * Derives a graphic's drawn colour and outline from components on its own object; parents are not
 * consulted.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Outline.h"

namespace bt {

Color Graphic::DrawColor() const {
    const auto* button = gameObject().GetComponent<Button>();
    if (!button || button->IsInteractable()) return color;
    // Alpha fades too: 0.5 is drawn as 0.39.
    float k = Button::kDisabledTint;
    return {color.r * k, color.g * k, color.b * k, color.a * k};
}

const Outline* Graphic::outline() const {
    const auto* effect = gameObject().GetComponent<Outline>();
    return effect && effect->enabled() ? effect : nullptr;
}

}  // namespace bt
