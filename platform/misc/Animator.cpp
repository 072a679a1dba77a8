#include "platform/misc/Animator.h"

#include <algorithm>

namespace bt {

void Animator::AddTrigger(std::string name, Action action) {
    triggers_.insert_or_assign(std::move(name), std::move(action));
}

bool Animator::HasTrigger(std::string_view name) const {
    return triggers_.contains(name);
}

void Animator::SetTrigger(std::string_view name) {
    if (!HasTrigger(name)) return;
    if (isActiveAndEnabled()) {
        Run(name);
    } else if (std::find(waiting_.begin(), waiting_.end(), name) == waiting_.end()) {
        // Firing a waiting trigger again still plays it once, as a set trigger stays set.
        waiting_.emplace_back(name);
    }
}

void Animator::Update() {
    const std::vector<std::string> due = std::move(waiting_);
    waiting_.clear();
    for (const std::string& name : due) Run(name);
}

void Animator::Run(std::string_view name) {
    const auto it = triggers_.find(name);
    if (it == triggers_.end()) return;
    // Copied: the action may register or replace triggers while it runs.
    const Action action = it->second;
    state_ = it->first;
    action(gameObject());
}

}  // namespace bt
