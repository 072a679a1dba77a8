#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/RectTransform.h"

namespace bt {

class Outline;

// Something a canvas draws in its object's rect: a colour with alpha, and whether taps on it
// count (raycastTarget) for buttons, scroll views and IsPointerOverUI.
class Graphic : public Component {
  public:
    Color color{};
    bool raycastTarget = true;

    [[nodiscard]] float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Draws into the rect of `layout`; the canvas calls it in hierarchy order.
    virtual void Draw(RenderDevice& device, const RectTransform::Layout& layout,
                      const RectI* clip) = 0;

  protected:
    // The colour as drawn: greyed when this object's button is not interactable.
    [[nodiscard]] Color DrawColor() const;
    // The outline effect on this object, if any and enabled.
    [[nodiscard]] const Outline* outline() const;
};

}  // namespace bt
