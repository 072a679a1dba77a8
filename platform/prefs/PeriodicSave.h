#pragma once

#include "platform/core/EnginePart.h"

namespace bt {

// Saves the changes waiting in the store once a second of real time, on the frame thread: a
// kill loses at most that second, and a game that changes a key every step still writes the
// disk once a second. A change the disk refused goes again with each save until it lands. Made
// by the app for the run; a store with nothing waiting costs it nothing.
class PeriodicSave : public EnginePart {
  public:
    void Advance(float scaledDelta, float unscaledDelta) override;

  private:
    float sinceSave_ = 0;  // seconds of real time
};

}  // namespace bt
