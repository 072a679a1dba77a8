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

}  // namespace bt
