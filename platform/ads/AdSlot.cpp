#include "platform/ads/AdSlot.h"

namespace bt {

void AdSlot::Deliver(AdEvent event) {
    if (dropped()) return;
    if (event == AdEvent::Loaded) state = State::Loaded;
    if (event == AdEvent::FailedToLoad) state = State::Empty;
    // A copy: the owner may destroy itself, and so clear the listener, from inside its callback.
    auto owner = listener;
    owner(event);
}

}  // namespace bt
