#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/EnginePart.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"

namespace bt {

// Runs the frame: events, Awake/Start, fixed steps with physics, Update, timers, tweens,
// LateUpdate, render, then the removals of the frame. Input, physics, tweens and drawing are
// engine parts (see EnginePart), driven at their places in that order. One engine is current at
// a time.
class Engine {
  public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool HasCurrent();

    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    // The engine's part of kind P (the physics world, the tweens ...), made the first time it
    // is asked for and kept as long as the engine. Parts made later run later within a hook.
    template <class P>
    P& part();
    [[nodiscard]] Backend& backend() { return *backend_; }

    // One whole frame of `realDelta` seconds (capped at 0.333 s of catch-up).
    void Frame(float realDelta);
    // The window loop: frames paced to targetFrameRate until the app quits.
    void Run();
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

    // App-state notifications, delivered to every live component.
    void NotifyPause(bool paused);
    void NotifyQuit();

    // A full-screen layer over the game (the ad on screen) holds it still, as a phone app under
    // an ad stands: while suspended no fixed step runs and scaled time, its timers and tweens
    // stand; Update, unscaled time and unscaled tweens go on. The game's time scale is left as
    // the game set it. A frame service that sets it decides that very frame.
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    [[nodiscard]] bool suspended() const { return suspended_; }

    int targetFrameRate = 60;

    // Platform services that run at the start of every frame on the frame thread (the ad
    // network's pump): after Awake/Start and the advance of unscaled time, before the frame's
    // scaled time is taken and the fixed steps run, in the order added. Ids are unique across
    // engines, so removing one from another engine is a no-op.
    using FrameServiceId = uint64_t;
    FrameServiceId AddFrameService(std::function<void()> service);
    void RemoveFrameService(FrameServiceId id);

    // Called by GameObject; not for game code.
    void RegisterPending(Component& component);
    void QueueDestroy(GameObject& object);

  private:
    void StartPending();
    template <class Fn>
    void ForEachActiveComponent(Fn&& fn);
    void FlushDestroyed();
    void RunFrameServices();
    template <class Fn>
    void ForEachPart(Fn&& fn);
    [[nodiscard]] static size_t NewPartSlot();
    EnginePart& AddPart(size_t slot, std::unique_ptr<EnginePart> part);

    std::unique_ptr<Backend> backend_;
    SceneManager scenes_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<EnginePart>> parts_;  // in the order they were made
    std::vector<EnginePart*> partSlots_;              // by slot of their kind; null: not made
    std::vector<Weak<Component>> pending_;            // added since the last frame began
    std::vector<Weak<Component>> waiting_;            // on objects not shown, as of waitingVersion_
    uint64_t waitingVersion_ = ~uint64_t{0};
    std::vector<Weak<GameObject>> destroyQueue_;
    std::vector<Component*> active_;  // as of activeVersion_
    uint64_t activeVersion_ = ~uint64_t{0};
    std::vector<Component*> snapshot_;
    std::vector<std::pair<FrameServiceId, std::function<void()>>> frameServices_;
    double accumulator_ = 0;
    bool paused_ = false;
    bool suspended_ = false;
    bool quitRequested_ = false;
};

template <class P>
P& Engine::part() {
    static const size_t slot = NewPartSlot();
    if (slot < partSlots_.size() && partSlots_[slot]) return static_cast<P&>(*partSlots_[slot]);
    return static_cast<P&>(AddPart(slot, std::make_unique<P>()));
}

}  // namespace bt
