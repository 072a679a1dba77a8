#pragma once

namespace bt {

class Scene;

// Builds scene 0, the loading screen.
void BuildLoadScene(Scene& scene);

}  // namespace bt
