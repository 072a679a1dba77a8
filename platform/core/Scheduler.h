#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace bt {

class Component;

// Runs the delayed calls and timed sequences of every component. Each entry is keyed by its
// component, so all of them stop when that component's object is removed.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the routine up to its first wait, then keeps it until it ends or its owner goes.
    void Start(Component& owner, std::string name, Routine routine);
    void Stop(const Component& owner, const std::string& name);
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(const Component& owner, const std::string& name) const;

    // Advances every wait by the frame's scaled or unscaled time and resumes those that are due.
    void Update(float scaledDelta, float unscaledDelta);
    void Clear();
    [[nodiscard]] size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Weak<Component> owner;
        std::string name;
        Routine::Handle routine;
    };
    static bool ResumeAndCheckDone(Entry& e);
    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    bool updating_ = false;
};

}  // namespace bt
