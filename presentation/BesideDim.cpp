/*
 * Each frame composes the canvas's own side veil with the backdrop's current shade and writes the
 * result back to the canvas.
 */
#include "presentation/BesideDim.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace bt {

void BesideDim::Start() {
    canvas_ = gameObject().GetComponent<Canvas>();
    // Read once, since LateUpdate overwrites besideVeil; starting from its own output would darken
    // the strips further every frame.
    if (canvas_) veil_ = canvas_->besideVeil;
}

void BesideDim::LateUpdate() {
    if (!canvas_ || !dim) return;
    float shade = dim->gameObject().activeInHierarchy() ? dim->color.a : 0;
    // The backdrop laid over the veil: what shows through both, in the backdrop's colour.
    float keep = (1 - veil_.a) * (1 - shade);
    float alpha = 1 - keep;
    Color veil = veil_;
    if (alpha > 0) {
        // The veil's share of the colour: with both alphas 0.5, alpha is 0.75 and own is 0.25 /
        // 0.75, a third.
        float own = veil_.a * (1 - shade) / alpha;
        veil.r = veil_.r * own + dim->color.r * (1 - own);
        veil.g = veil_.g * own + dim->color.g * (1 - own);
        veil.b = veil_.b * own + dim->color.b * (1 - own);
    }
    veil.a = alpha;
    canvas_->besideVeil = veil;
}

}  // namespace bt
