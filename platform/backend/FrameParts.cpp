#include "platform/backend/FrameParts.h"

#include "platform/audio/AudioRelease.h"
#include "platform/core/Engine.h"
#include "platform/input/InputFrame.h"
#include "platform/render/Renderer.h"

namespace bt {

void AttachFrameParts(Engine& engine) {
    // First of all: the input state is reset before anything else of the engine runs.
    engine.part<InputFrame>();
    engine.part<Renderer>();
    engine.part<AudioRelease>();
}

}  // namespace bt
