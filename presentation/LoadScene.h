#pragma once

namespace bt {

class Scene;

// Builds scene 0, the loading screen, with the audio and language holders. The ads wrapper, which
// every scene holds as well, lives above this folder: whoever registers the scene adds it.
void BuildLoadScene(Scene& scene);

}  // namespace bt
