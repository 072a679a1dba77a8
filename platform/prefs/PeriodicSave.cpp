/*
 * Counts unscaled frame time towards the next save of the preferences.
 */
#include "platform/prefs/PeriodicSave.h"

#include "platform/prefs/PlayerPrefs.h"

namespace bt {

namespace {
constexpr float kSavePeriod = 1;  // seconds
}  // namespace

void PeriodicSave::Advance(float /*scaledDelta*/, float unscaledDelta) {
    sinceSave_ += unscaledDelta;
    if (sinceSave_ < kSavePeriod) return;
    // The overshoot is dropped: a 3-second frame saves once.
    sinceSave_ = 0;
    PlayerPrefs::Save();
}

}  // namespace bt
