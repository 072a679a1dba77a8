#pragma once

namespace bt {

class Engine;

// The engine parts every backend's frames need: the input state framed around the events, the
// renderer, and the sound device's hand-over between scenes. A backend's Attach calls it.
void AttachFrameParts(Engine& engine);

}  // namespace bt
