#pragma once

#include <string>

namespace bt {

class SceneManager;
class PrefStore;

// The live scene tree (name, active, tag, text, interactable), every live ball's position and
// velocity in world units, and every stored key, as JSON.
[[nodiscard]] std::string SceneDump(const SceneManager& scenes, const PrefStore& store);

}  // namespace bt
