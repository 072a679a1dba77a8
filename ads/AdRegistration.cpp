#include "ads/AdRegistration.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace bt {

struct AdRegistration::Entry {
    uint64_t id;
    Weak<Component> screen;
    ButtonsOf buttons;
    BoundPayouts payouts;
};

// Oldest registration first. Only the frame thread registers, pays and refreshes.
std::vector<AdRegistration::Entry>& AdRegistration::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// The screen behind an entry while its object is still in the game: one removed this frame
// waits for the end of the frame to be destroyed, and must not be paid in the meantime.
Component* AdRegistration::Live(const Entry& entry) {
    Component* screen = entry.screen.get();
    return screen && !screen->gameObject().isDestroyed() ? screen : nullptr;
}

AdRegistration::AdRegistration(Component& screen, ButtonsOf buttons, BoundPayouts payouts) {
    static uint64_t lastId = 0;
    id_ = ++lastId;
    Entries().push_back({id_, Weak<Component>(&screen), std::move(buttons), std::move(payouts)});
}

AdRegistration::AdRegistration(AdRegistration&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

AdRegistration& AdRegistration::operator=(AdRegistration&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

AdRegistration::~AdRegistration() {
    Release();
}

void AdRegistration::Release() {
    if (id_ == 0) return;
    std::erase_if(Entries(), [this](const Entry& e) { return e.id == id_; });
    id_ = 0;
}

void AdRegistration::Pay(AdType type) {
    // Plain iterators and algorithms: the browser build's C++ library has no ranges yet.
    for (auto it = Entries().rbegin(); it != Entries().rend(); ++it) {
        const Entry& entry = *it;
        Component* screen = Live(entry);
        if (!screen) continue;
        auto payout = std::find_if(entry.payouts.begin(), entry.payouts.end(),
                                   [type](const auto& p) { return p.first == type; });
        if (payout == entry.payouts.end()) continue;
        // A copy: the pay-out may open or close screens, which changes the entries under us.
        Payout pay = payout->second;
        pay(*screen);
        return;
    }
}

std::vector<Button*> AdRegistration::RewardButtons() {
    std::vector<Button*> all;
    for (const Entry& entry : Entries())
        if (Component* screen = Live(entry)) {
            const std::vector<Button*>& buttons = entry.buttons(*screen);
            all.insert(all.end(), buttons.begin(), buttons.end());
        }
    return all;
}

Button* AdRegistration::RewardButtonOn(const GameObject& object) {
    for (Button* button : RewardButtons())
        if (button && &button->gameObject() == &object) return button;
    return nullptr;
}

}  // namespace bt
