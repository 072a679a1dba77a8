#pragma once

namespace bt {

class Scene;

// Builds scene 0, the loading screen: the title and the percentage that counts to the town. The
// kept services (audio, language, ads wrapper) live above this folder: whoever registers the
// scene adds them before it.
void BuildLoadScene(Scene& scene);

// The art the loading screen fills the window with: the first thing a player sees.
inline constexpr const char* kLoadBackground = "sprites/ui/load_background.svg";

}  // namespace bt
