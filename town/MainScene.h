#pragma once

namespace bt {

class Scene;

// Builds scene 1, the town.
void BuildMainScene(Scene& scene);

}  // namespace bt
