#pragma once

#include "platform/core/Component.h"

namespace bt {

class Text;

// Shows on its own label what another label shows, as of the end of each frame: the shop's
// balances echo the town's counters, which every purchase, reward and pop-up keeps up to date.
class TextEcho : public Component {
  public:
    Text* source = nullptr;  // lives as long as the scene
    void LateUpdate() override;
};

}  // namespace bt
