#pragma once

#include "platform/core/Component.h"

namespace bt {

// On the win and lose panels: the coins the town's buildings paid during this level, counted up
// from nothing as the panel opens.
class LevelCoins : public Component {
  public:
    void Start() override;
};

}  // namespace bt
