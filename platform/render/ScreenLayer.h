#pragma once

#include "platform/core/Component.h"

namespace bt {

class RenderDevice;

// A component drawn in screen space as one piece, behind the world or in front of it (a UI
// canvas). The renderer sorts layers by side and order and lets each draw itself.
class ScreenLayer : public Component {
  public:
    [[nodiscard]] virtual bool drawnBehindWorld() const = 0;
    // Among layers of the same side, lower draws first; equal orders keep hierarchy order.
    [[nodiscard]] virtual int drawOrder() const = 0;
    virtual void Draw(RenderDevice& device) = 0;
};

}  // namespace bt
