/*
 * Builds and edits the tree of game objects. A parent owns its children and a scene owns its
 * roots, so moving a node means handing its unique_ptr from one list to another. Edits to the tree
 * bump treeVersion_ through TreeChanged, which tells callers that remembered places and active
 * states may be stale. Destroy only marks a subtree and queues it with the engine; OnDestroy
 * reaches the components separately, through NotifyDestroy.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace bt {

GameObject::GameObject(std::string objectName, Scene* scene)
    : name(std::move(objectName)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    TreeChanged();
    if (parent) {
        auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
        owned->parent_ = parent;
        parent->children_.push_back(std::move(owned));
        return *parent->children_.back();
    }
    Scene& scene = Engine::Current().scenes().creationScene();
    return scene.AddRoot(std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene)));
}

void GameObject::Destroy(GameObject& object) {
    // An ancestor's Destroy sets this flag too, so an object already going with its parent is not
    // queued again.
    if (object.destroyPending_) return;
    object.MarkDestroyed();
    Engine::Current().QueueDestroy(object);
}

void GameObject::MarkDestroyed() {
    destroyPending_ = true;
    for (auto& c : children_) c->MarkDestroyed();
}

void GameObject::NotifyDestroy() {
    // Descendants hear OnDestroy before this object's own components do.
    for (auto& c : children_) c->NotifyDestroy();
    for (auto& c : components_) c->OnDestroy();
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    TreeChanged();
    if (active) ++activationVersion_;
    // Under a hidden ancestor nothing fires now; showing that ancestor later walks down to this
    // object through NotifyEnable.
    if (active && activeInHierarchy()) NotifyEnable();
}

void GameObject::NotifyEnable() {
    // By index: a hook may add components or children, which hear it through their own Start.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The component lives on the heap, so this reference holds even if the hook grows the
        // vector.
        Component& c = *components_[i];
        if (c.started_ && c.enabled()) c.OnEnable();
    }
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->NotifyEnable();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Engine::Current().RegisterPending(*component);
    components_.push_back(std::move(component));
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    TreeChanged();
    // Ownership leaves the list before the erase, which would otherwise delete the child.
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    // Read before detaching: a child keeps no scene_ of its own, and without its parent the way to
    // the root's scene is lost.
    Scene* sc = scene();
    std::unique_ptr<GameObject> self =
        parent_ ? parent_->DetachChild(*this) : sc->DetachRoot(*this);
    TreeChanged();
    ++activationVersion_;
    if (newParent) {
        if (transform_.followed()) newParent->transform_.Follow();
        self->parent_ = newParent;
        self->scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        sc->AddRoot(std::move(self));
    }
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene()->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene()->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    TreeChanged();
    // With [A, B, C, D] and this object as B, the rotation gives [A, C, D, B]; the others keep
    // their order.
    std::rotate(it, it + 1, list.end());
}

void GameObject::SetAsFirstSibling() {
    auto& list = parent_ ? parent_->children_ : scene()->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    TreeChanged();
    std::rotate(list.begin(), it, it + 1);
}

void GameObject::PlaceJustBefore(const GameObject& sibling) {
    if (sibling.parent_ != parent_ || &sibling == this) return;
    auto& list = parent_ ? parent_->children_ : scene()->roots_;
    auto find = [&list](const GameObject* o) {
        return std::find_if(list.begin(), list.end(), [o](const auto& c) { return c.get() == o; });
    };
    auto self = find(this);
    auto target = find(&sibling);
    TreeChanged();
    // In [A, B, C, D], placing A before D gives [B, C, A, D], and placing D before B gives [A, D,
    // B, C].
    if (self < target)
        std::rotate(self, self + 1, target);
    else
        std::rotate(target, self, self + 1);
}

GameObject* GameObject::FindDescendant(std::string_view childName) const {
    for (const auto& c : children_) {
        // A match deep under an earlier child wins over a later direct child.
        if (c->name == childName) return c.get();
        if (auto* found = c->FindDescendant(childName)) return found;
    }
    return nullptr;
}

}  // namespace bt
