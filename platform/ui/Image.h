#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace bt {

// A sprite (SVG or PNG under assets/) or, without one, a solid colour drawn in its rect; a
// Filled image shows only the left fillAmount of itself (bars, toggle tracks).
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };

    std::string sprite;  // "sprites/coin.svg"; empty: a solid quad of `color`
    Type type = Type::Simple;
    float fillAmount = 1;         // 0..1, horizontal from the left; only for Filled
    bool preserveAspect = false;  // fit the sprite's own aspect inside the rect, centred

    // Sizes the rect to the sprite's own size (one sprite pixel = one canvas unit) and collapses
    // the anchors to their middle point so the size holds.
    void SetNativeSize();

    void Draw(RenderDevice& device, const RectTransform::Layout& layout,
              const RectI* clip) override;
};

}  // namespace bt
