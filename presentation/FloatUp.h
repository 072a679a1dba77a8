#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"
#include "state/Build.h"

namespace bt {

class Text;

// The income pop-up: a "+N" label spawned under a town building that pays the building's income
// into the coins the moment it starts, then rises and fades for a second and removes itself.
// Which building pays is told by whoever spawns it; one told none pays nothing.
class FloatUp : public Component {
  public:
    Text* text = nullptr;  // its own label
    TweenHandle textFade;
    TweenHandle textMove;
    std::optional<Build> payer;

    void Start() override;
    // Replays the fade and the rise from their start.
    void Up();
};

}  // namespace bt
