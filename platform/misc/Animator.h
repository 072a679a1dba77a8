#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace bt {

// The animation controller of an object: named triggers, each running the action the scene
// registered for it (typically a few tweens on the object, such as a building's pop).
class Animator : public Component {
  public:
    using Action = std::function<void(GameObject&)>;

    // Registers the action of `name`, replacing an earlier one of the same name.
    void AddTrigger(std::string name, Action action);
    [[nodiscard]] bool HasTrigger(std::string_view name) const;

    // Runs the action of `name` on this object. While the animator is hidden or disabled the
    // trigger waits and runs on its first frame back; a name with no action is ignored.
    void SetTrigger(std::string_view name);

    // The trigger that ran last, empty before the first.
    [[nodiscard]] const std::string& state() const { return state_; }

    void Update() override;

  private:
    void Run(std::string_view name);

    std::map<std::string, Action, std::less<>> triggers_;
    std::vector<std::string> waiting_;
    std::string state_;
};

}  // namespace bt
