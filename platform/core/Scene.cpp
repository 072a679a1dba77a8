/*
 * Holds a scene's root objects and hands their ownership in and out. AddRoot and DetachRoot keep
 * each root's scene pointer in step with the list, and Find and NotifyDestroyAll pass their work
 * down through the roots' subtrees.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace bt {

Scene::~Scene() = default;

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject::TreeChanged();
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
    return *roots_.back();
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    GameObject::TreeChanged();
    // Ownership is taken out first, as erasing a slot that still held the pointer would delete the
    // object.
    auto owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->name == name) return r.get();
        if (auto* found = r->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Scene::NotifyDestroyAll() {
    for (auto& r : roots_) r->NotifyDestroy();
}

}  // namespace bt
