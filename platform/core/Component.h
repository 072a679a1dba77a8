#pragma once

#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace bt {

class CastTable;
class GameObject;
class Transform;
class Collider;
struct Collision;

// Base of every behaviour attached to a game object. The engine calls the hooks below in the
// frame order: Awake and Start once, FixedUpdate per physics step, Update and LateUpdate per frame.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;
    // Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const;

    // A disabled component is left out of the frame's hooks and of contact callbacks; a disabled
    // collider or body leaves the simulation.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    virtual void Awake() {}
    virtual void Start() {}
    // Each time the object becomes active in the hierarchy: the first time just before Start,
    // later at once when it (or a hidden parent) is shown again.
    virtual void OnEnable() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Calls fn after `delay` seconds of game time, under `name` (for CancelInvoke / IsInvoking).
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    [[nodiscard]] bool IsInvoking(const std::string& name) const;

    // Runs a timed sequence bound to this component; it stops when the object is removed.
    void StartRoutine(Routine routine, const std::string& name = {});
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

  protected:
    // SetEnabled has just changed the flag.
    virtual void EnabledChanged() {}

  private:
    friend class GameObject;
    friend class Engine;
    template <class T>
    friend T* ComponentCast(Component* from);
    GameObject* owner_ = nullptr;
    CastTable* casts_ = nullptr;  // of its dynamic type, found at the first ComponentCast
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace bt
