#include "town/ShopCover.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace bt {

void ShopCover::LateUpdate() {
    // After every handler of the frame, so the frame that opens or closes the shop draws right.
    bool shown = screen->activeInHierarchy();
    for (const Weak<Canvas>& canvas : covered)
        if (Canvas* c = canvas.get()) c->SetEnabled(!shown);
}

}  // namespace bt
