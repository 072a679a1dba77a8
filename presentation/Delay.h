#pragma once

#include "platform/core/Component.h"

namespace bt {

// Pops its object in one second of game time after it first shows: a 1.5 s swell to full size
// with an overshoot.
class Delay : public Component {
  public:
    void Start() override;
};

}  // namespace bt
