#pragma once

#include "platform/core/Component.h"

namespace bt {

// Makes its object pulse for good: out to `size` on every axis and back, each way in `speed`
// seconds of game time, so it stands while the game does.
class ZoomIn : public Component {
  public:
    float size = 1;
    float speed = 1;  // seconds of one half-pulse

    void Start() override;
};

}  // namespace bt
