#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scene.h"

namespace bt {

using SceneBuilder = std::function<void(Scene&)>;

// Scenes by build index and name. Loads are asynchronous: the new scene replaces the old one at
// the next frame boundary. Objects marked to survive loads live in a scene of their own.
class SceneManager {
  public:
    SceneManager();
    ~SceneManager();

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    [[nodiscard]] bool IsRegistered(int buildIndex) const { return scenes_.count(buildIndex) > 0; }

    // Asks for a load; the latest request wins. Throws std::out_of_range for an unknown scene.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    [[nodiscard]] bool loadPending() const { return pending_.has_value(); }

    // Replaces the active scene with the requested one; the engine calls it between frames.
    // Returns whether a load happened.
    bool ApplyPendingLoad();

    [[nodiscard]] Scene& activeScene() const { return *active_; }
    [[nodiscard]] Scene& persistentScene() const { return *persistent_; }
    // Where objects created without a parent go: the scene being built, else the active one.
    [[nodiscard]] Scene& creationScene() const { return building_ ? *building_ : *active_; }

    // Removes every scene, persistent objects included (the engine shutting down).
    void Clear();

    // Moves a root object into the scene that survives loads.
    void DontDestroyOnLoad(GameObject& object);

    // Calls fn for every object of the active and persistent scenes, depth first.
    template <class Fn>
    void ForEachObject(Fn&& fn) const {
        for (Scene* s : {active_.get(), persistent_.get()})
            for (const auto& r : s->roots()) Visit(*r, fn);
    }

    // The same for the objects active in the hierarchy only: an inactive object's subtree is
    // skipped whole, so no object has to look up its parents to know.
    template <class Fn>
    void ForEachActiveObject(Fn&& fn) const {
        for (Scene* s : {active_.get(), persistent_.get()})
            for (const auto& r : s->roots()) VisitActive(*r, fn);
    }

  private:
    template <class Fn>
    static void Visit(GameObject& o, Fn& fn) {
        fn(o);
        for (size_t i = 0; i < o.childCount(); ++i) Visit(o.child(i), fn);
    }
    template <class Fn>
    static void VisitActive(GameObject& o, Fn& fn) {
        if (!o.activeSelf()) return;
        fn(o);
        for (size_t i = 0; i < o.childCount(); ++i) VisitActive(o.child(i), fn);
    }
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, Entry> scenes_;
    std::optional<int> pending_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
};

}  // namespace bt
