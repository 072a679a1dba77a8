#pragma once

#include "platform/core/EnginePart.h"

namespace bt {

// Writes the changes the disk refused again once a second of real time, on the frame thread, so
// that they land soon after the disk has room or another process lets go of the file. Made by
// the app for the run; a store with nothing waiting costs it nothing.
class UnsavedRetry : public EnginePart {
  public:
    void Advance(float scaledDelta, float unscaledDelta) override;

  private:
    float sinceRetry_ = 0;  // seconds of real time
};

}  // namespace bt
