#include "platform/ui/Button.h"

#include "platform/ui/EventSystem.h"

namespace bt {

void Button::ClickEvent::AddListener(std::function<void()> listener, const std::string& handler) {
    listeners_.push_back(std::move(listener));
    if (handler.empty()) return;
    if (!handlerName_.empty()) handlerName_ += ", ";
    handlerName_ += handler;
}

void Button::ClickEvent::RemoveAllListeners() {
    listeners_.clear();
    handlerName_.clear();
}

void Button::ClickEvent::Invoke() const {
    // A listener may rebind the button it runs for; finish the list as it was pressed.
    auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

void Button::Press() {
    if (!IsInteractable()) return;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
    onClick.Invoke();
}

}  // namespace bt
