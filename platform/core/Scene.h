#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace bt {

// One loaded scene: its build index, name and root objects, in hierarchy order.
class Scene {
  public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] int buildIndex() const { return buildIndex_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // First object with this name anywhere in the scene, active or not, or nullptr.
    [[nodiscard]] GameObject* Find(std::string_view name) const;

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);
    void NotifyDestroyAll();

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace bt
