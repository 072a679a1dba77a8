#pragma once

#include "platform/core/Component.h"

namespace bt {

// Removes its object after `lifetime` seconds of real time, so effects finish under a frozen game.
class SelfRemove : public Component {
  public:
    float lifetime = 1;

    void Start() override;
};

}  // namespace bt
