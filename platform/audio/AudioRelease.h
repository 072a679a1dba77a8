#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/core/Backend.h"
#include "platform/core/EnginePart.h"

namespace bt {

// Lets the sound device drop the clips of the scene just left once a new scene has replaced it.
class AudioRelease : public EnginePart {
  private:
    void SceneChanged(Backend& backend) override { backend.audio().SceneChanged(); }
};

}  // namespace bt
