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
    Engine::Current().scenes().ForEachObject([&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (const auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    });
    return found;
}

template <class T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    T* hit = nullptr;
    Engine::Current().scenes().ForEachObject([&](GameObject& o) {
        if (hit || (!includeInactive && !o.activeInHierarchy())) return;
        for (const auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) {
                hit = t;
                return;
            }
    });
    return hit;
}

}  // namespace bt
