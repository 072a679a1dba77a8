#pragma once

#include "platform/core/Component.h"

namespace bt {

class Text;

// The loading screen's percentage: counts up at a fixed pace to "100%", waits a second, then
// loads the town. It measures nothing; the pace is the show.
class Load : public Component {
  public:
    Text* text = nullptr;
    float time = 0;
    float textTime = 0;
    bool isEnd = false;

    void FixedUpdate() override;

  private:
    Routine LoadTown();
};

}  // namespace bt
