#pragma once

#include "platform/core/Component.h"

namespace bt {

class RenderDevice;

// The root of a UI tree laid out on the 1080 x 1920 reference canvas, drawn behind the world
// (the level background) or in front of it (HUD, panels); inside it, hierarchy order.
class Canvas : public Component {
  public:
    bool behindWorld = false;
    int sortingOrder = 0;  // among canvases of the same side, lower draws first

    // Draws this canvas's active tree onto the device.
    void Draw(RenderDevice& device);
};

}  // namespace bt
