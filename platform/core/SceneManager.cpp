/*
 * Keeps the table of scene builders and switches between scenes. LoadScene only records a request;
 * ApplyPendingLoad later tears down the active scene and runs the builder for the next one. A
 * second, persistent scene is left alone by that switch and is replaced only in Clear.
 */
#include "platform/core/SceneManager.h"

#include <stdexcept>

namespace bt {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>(-1, "")),
      persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!scenes_.count(buildIndex))
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    pending_ = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    for (const auto& [index, entry] : scenes_) {
        if (entry.name == name) {
            pending_ = index;
            return;
        }
    }
    throw std::out_of_range("no scene named " + name);
}

bool SceneManager::ApplyPendingLoad() {
    if (!pending_) return false;
    int index = *pending_;
    // Cleared before the builder runs, so a LoadScene made while building stays pending for the
    // next call.
    pending_.reset();
    const Entry& entry = scenes_.at(index);
    GameObject::TreeChanged();
    // The hooks run while the old scene's objects all still exist; only then are they freed,
    // before the new scene is built.
    active_->NotifyDestroyAll();
    active_.reset();
    auto next = std::make_unique<Scene>(index, entry.name);
    building_ = next.get();
    active_ = std::move(next);
    entry.builder(*active_);
    building_ = nullptr;
    return true;
}

void SceneManager::Clear() {
    GameObject::TreeChanged();
    active_->NotifyDestroyAll();
    persistent_->NotifyDestroyAll();
    active_ = std::make_unique<Scene>(-1, "");
    persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    pending_.reset();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    Scene* from = object.scene();
    // Only a root can move by itself: a child is owned by its parent, so the call leaves it where
    // it is.
    if (object.parent() || from == persistent_.get()) return;
    if (auto owned = from->DetachRoot(object)) persistent_->AddRoot(std::move(owned));
}

}  // namespace bt
