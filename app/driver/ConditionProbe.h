#pragma once

#include <string>
#include <vector>

#include "app/driver/Condition.h"

namespace bt {

class GameObject;
class HeadlessAudioDevice;
class PrefStore;
class SceneManager;

// Checks `expect` / `until` conditions against the running game.
namespace ConditionProbe {
// What a condition can look at.
struct Sources {
    const PrefStore& store;
    const HeadlessAudioDevice& audio;
    const SceneManager& scenes;
};

// Whether the condition holds now; `got` says what was found. Throws ScriptError (naming `line`)
// when the condition's object cannot be found as it must be.
[[nodiscard]] bool Holds(const Condition& condition, int line, const Sources& sources,
                         std::string& got);
// The live, active objects with a button that `name` stands for.
[[nodiscard]] std::vector<GameObject*> ActiveButtons(const std::string& name);
}  // namespace ConditionProbe

}  // namespace bt
