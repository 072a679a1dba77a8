/*
 * Installs the store, clock and culture on construction and undoes this in reverse order on
 * destruction.
 */
#include "app/Services.h"

#include "platform/clock/Clock.h"
#include "platform/clock/Culture.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bt {

Services::Services(PrefStore& store, const Clock& clock)
    : Services(store, clock, Culture::Current()) {}

Services::Services(PrefStore& store, const Clock& clock, const Culture& culture)
    : previousCulture_(Culture::Current()) {
    // The old culture was read in the initializer; read after Culture::Use, it would be the new
    // one.
    PlayerPrefs::Use(&store);
    Clock::Use(&clock);
    Culture::Use(culture.Name());
}

Services::~Services() {
    Culture::Use(previousCulture_.Name());
    Clock::Use(nullptr);
    PlayerPrefs::Use(nullptr);
}

}  // namespace bt
