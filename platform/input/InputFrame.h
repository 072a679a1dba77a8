#pragma once

#include "platform/core/EnginePart.h"
#include "platform/input/Input.h"

namespace bt {

// Frames the backend's events for the input state: a fresh engine starts with no pointer or key
// down, the one-frame edges are cleared before a frame's events come in, and input made by code
// is taken in after them.
class InputFrame : public EnginePart {
  public:
    InputFrame() { Input::Reset(); }

  private:
    void BeforeEvents() override { Input::BeginFrame(); }
    void AfterEvents() override { Input::ApplyInjected(); }
};

}  // namespace bt
