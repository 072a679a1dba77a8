#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace bt {

// A pressable UI object. A press (a finger's tap, or the driver's `press`) makes it the event
// system's selected object and then runs its click listeners; a button that is not interactable
// ignores presses and draws its own graphic greyed.
class Button : public Component {
  public:
    static constexpr float kDisabledTint = 0.78f;  // multiplies colour and alpha when disabled

    // The click binding: listeners run in the order added.
    class ClickEvent {
      public:
        // `handler` names the bound handler for diagnostics ("StartGame").
        void AddListener(std::function<void()> listener, const std::string& handler = {});
        void RemoveAllListeners();
        void Invoke() const;
        [[nodiscard]] size_t listenerCount() const { return listeners_.size(); }
        // The handlers bound, comma separated, for diagnostics.
        [[nodiscard]] const std::string& handlerName() const { return handlerName_; }

      private:
        std::vector<std::function<void()>> listeners_;
        std::string handlerName_;
    };

    bool interactable = true;
    ClickEvent onClick;

    [[nodiscard]] bool IsInteractable() const { return interactable && enabled(); }
    // Presses the button as a finger would: selected first, then the listeners; when not
    // interactable, nothing happens.
    void Press();
};

}  // namespace bt
