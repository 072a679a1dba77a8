#pragma once

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

class Text;

// The income pop-up: a "+N" label spawned under a town building that pays the building's income
// into the coins the moment it starts, then rises and fades for a second and removes itself.
class FloatUp : public Component {
  public:
    Text* text = nullptr;  // its own label
    TweenHandle textFade;
    TweenHandle textMove;
    Text* coinNum = nullptr;  // the town's coin counter, shown afresh when the pop-up pays

    void Start() override;
    // Replays the fade and the rise from their start.
    void Up();
};

}  // namespace bt
