#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

// An outline around the Text or Image on the same object, read by them when they draw.
class Outline : public Component {
  public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // canvas units; a text outline uses the larger of the two
};

}  // namespace bt
