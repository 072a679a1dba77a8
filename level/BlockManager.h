#pragma once

#include "platform/core/InstanceSlot.h"

namespace bt {

// Counts the level's unbroken bricks; when the last one breaks it records the win (stars, the
// introduced ball kind, the next level) and, a second later, opens the win panel and its stars.
class BlockManager : public InstanceSlot<BlockManager> {
  public:
    int blocks = 0;   // bricks not yet broken
    int starNum = 0;  // stars already revealed by the star show

    void Start() override;

    // A brick reports here exactly once, as it breaks.
    void BlockGetDestroy();
    void Win();
    // Reveals stars one every 0.3 s until startCount are shown.
    void Show(int startCount);

  private:
    Routine StarShow(int startCount);
    void RevealStar();
};

}  // namespace bt
