#pragma once

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

class Text;

// The level's time-bonus label: "+N" seconds that, once the town has been upgraded, moves to its
// parent's centre, shrinks and fades as the level begins, then hides. Before any upgrade it stays
// empty.
class Up : public Component {
  public:
    Text* text = nullptr;  // its own label
    TweenHandle textFade;
    TweenHandle textMove;
    TweenHandle textScale;

    void Awake() override;
    void Start() override;
};

}  // namespace bt
