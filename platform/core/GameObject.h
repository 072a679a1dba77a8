#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace bt {

class Scene;

// A node of the scene tree: name, tag, active flag, transform, ordered children and components.
// It owns its children and components; removal is deferred to the end of the frame.
class GameObject : public Object {
  public:
    // Creates an object under `parent`, or as a root of the scene being built / the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Marks the object (and so its children) for removal at the end of the frame.
    static void Destroy(GameObject& object);

    ~GameObject() override;

    std::string name;
    std::string tag;

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] Scene* scene() const;

    [[nodiscard]] bool activeSelf() const { return active_; }
    [[nodiscard]] bool activeInHierarchy() const;
    void SetActive(bool active);
    // Moves on with every change to the tree of live objects (one created, removed, moved,
    // reordered, shown or hidden) and every component started. While it stands still, every
    // object keeps its place and its activeInHierarchy, so the frame can trust what it saw.
    [[nodiscard]] static uint64_t treeVersion() { return treeVersion_; }
    // Moves on when an object is shown or moved under another parent: the only ways an object
    // already there can come to be active in the hierarchy.
    [[nodiscard]] static uint64_t activationVersion() { return activationVersion_; }
    // Removed, or waiting to be removed at the end of this frame.
    [[nodiscard]] bool isDestroyed() const { return destroyPending_; }

    [[nodiscard]] size_t childCount() const { return children_.size(); }
    [[nodiscard]] GameObject& child(size_t i) const { return *children_[i]; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const {
        return children_;
    }
    // Moves this object under `newParent` (nullptr: the scene's roots), keeping its local values.
    void SetParent(GameObject* newParent);
    [[nodiscard]] int siblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Moves this object to just before `sibling` among their parent's children (drawn just under
    // it, in hierarchy order). Nothing moves when the two have different parents.
    void PlaceJustBefore(const GameObject& sibling);

    // First descendant (depth first, any depth) with the given name, or nullptr.
    [[nodiscard]] GameObject* FindDescendant(std::string_view childName) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }

    // This object's or a descendant's component, depth first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (const auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }

  private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    void MarkDestroyed();
    void NotifyDestroy();
    // This subtree has just become active in the hierarchy: started components hear OnEnable.
    void NotifyEnable();
    std::unique_ptr<GameObject> DetachChild(GameObject& child);

    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // only roots keep it; children ask their root
    bool active_ = true;
    bool destroyPending_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    static void TreeChanged() { ++treeVersion_; }
    static inline uint64_t treeVersion_ = 0;
    static inline uint64_t activationVersion_ = 0;
};

}  // namespace bt
