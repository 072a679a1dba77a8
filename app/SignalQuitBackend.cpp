/*
 * Adds a caught signal to the wrapped backend's events as a quit.
 */
#include "app/SignalQuitBackend.h"

#include "app/QuitSignals.h"

namespace bt {

AppEvents SignalQuitBackend::PollEvents() {
    AppEvents events = backend_->PollEvents();
    // Only ever sets the flag, so a quit from the window survives.
    if (QuitSignals::Raised()) events.quit = true;
    return events;
}

}  // namespace bt
