#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace bt {

class Canvas;
class GameObject;

// Leaves undrawn what the opaque shop screen hides while it shows: the town's background under
// it would cost a whole screen of drawing every frame of a scrolling list, for nothing seen.
class ShopCover : public Component {
  public:
    GameObject* screen = nullptr;  // the shop screen, a sibling living as long as this
    std::vector<Weak<Canvas>> covered;

    void LateUpdate() override;
};

}  // namespace bt
