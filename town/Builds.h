#pragma once

#include "platform/core/Component.h"

namespace bt {

// A building's switch to its working animation, called by the scene when the building has
// finished going up.
class Builds : public Component {
  public:
    // Fires "work" on this object's animator.
    void IsBuild();
};

}  // namespace bt
