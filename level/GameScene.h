#pragma once

namespace bt {

class Scene;

// Builds scene 2, the level.
void BuildGameScene(Scene& scene);

}  // namespace bt
