#pragma once

#include "platform/core/Component.h"

namespace bt {

// A spinner: turns its object half a turn every `sheep` seconds, forever, on real time so it
// keeps turning while the game is frozen.
class FailWait : public Component {
  public:
    float sheep = 0.6f;  // seconds per half turn

    void Start() override;
};

}  // namespace bt
