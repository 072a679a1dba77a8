#pragma once

#include "platform/core/Component.h"

namespace bt {

// Lets a one-shot effect remove itself when its animation ends.
class AnimationEvent : public Component {
  public:
    void DestroyAfterAnimation();
};

}  // namespace bt
