#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

// A sprite (or, with no sprite, a solid rectangle) drawn centred on its object in world space,
// turned and scaled with it.
class SpriteRenderer : public Component {
  public:
    std::string sprite;  // asset path, "sprites/brick.svg"; empty: solid colour
    Color color{};       // tint, alpha included
    Vec2 size{1, 1};     // world units before the object's scale
    int sortingOrder = 0;
    float fillAmount = 1;  // shown fraction from the left edge, 0..1
};

}  // namespace bt
