#include "platform/ads/AdSlot.h"

namespace bt {

void AdSlot::Deliver(AdEvent event) {
    if (dropped()) return;
    // An ad served from the cache is loaded (and may be shown) before its loaded event arrives.
    if (event == AdEvent::Loaded && state == State::Loading) state = State::Loaded;
    if (event == AdEvent::FailedToLoad) state = State::Empty;
    // A copy: the owner may destroy itself, and so clear the listener, from inside its callback.
    auto owner = listener;
    owner(event);
}

std::function<void(AdEvent)> ListenerFor(AdCallbacks callbacks) {
    return [callbacks](AdEvent event) {
        std::function<void()>* slot = nullptr;
        switch (event) {
            case AdEvent::Loaded:
                slot = callbacks.loaded;
                break;
            case AdEvent::FailedToLoad:
                slot = callbacks.failedToLoad;
                break;
            case AdEvent::Opening:
                slot = callbacks.opening;
                break;
            case AdEvent::EarnedReward:
                slot = callbacks.earnedReward;
                break;
            case AdEvent::Closed:
                slot = callbacks.closed;
                break;
        }
        if (!slot || !*slot) return;
        // Called from a copy: the handler may well destroy its ad.
        std::function<void()> callback = *slot;
        callback();
    };
}

}  // namespace bt
