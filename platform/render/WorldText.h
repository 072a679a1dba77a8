#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

// A one-line label centred on its object in world space (a brick's number drawn on the brick).
class WorldText : public Component {
  public:
    std::string text;   // UTF-8
    float size = 0.5f;  // font size (em height), world units before the object's scale
    Color color{};
    bool bold = false;
    int sortingOrder = 0;  // drawn after the sprites of the same order
};

}  // namespace bt
