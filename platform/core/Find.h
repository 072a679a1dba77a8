#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace bt {

// Every live component of type T in the active and persistent scenes, in hierarchy order.
// Objects waiting for removal at the end of the frame still count, as they are still live.
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    auto collect = [&](GameObject& o) {
        for (const auto& c : o.components())
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
    };
    const SceneManager& scenes = Engine::Current().scenes();
    if (includeInactive)
        scenes.ForEachObject(collect);
    else
        scenes.ForEachActiveObject(collect);
    return found;
}

template <class T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    T* hit = nullptr;
    auto look = [&](GameObject& o) {
        if (hit) return;
        for (const auto& c : o.components())
            if (auto* t = ComponentCast<T>(c.get())) {
                hit = t;
                return;
            }
    };
    const SceneManager& scenes = Engine::Current().scenes();
    if (includeInactive)
        scenes.ForEachObject(look);
    else
        scenes.ForEachActiveObject(look);
    return hit;
}

}  // namespace bt
