/*
 * Adds up unscaled frame time and, once a second or more has gathered, restarts the count and
 * calls PlayerPrefs::RetryUnsaved.
 */
#include "platform/prefs/UnsavedRetry.h"

#include "platform/prefs/PlayerPrefs.h"

namespace bt {

namespace {
constexpr float kRetryPeriod = 1;  // seconds
}  // namespace

void UnsavedRetry::Advance(float /*scaledDelta*/, float unscaledDelta) {
    sinceRetry_ += unscaledDelta;
    if (sinceRetry_ < kRetryPeriod) return;
    sinceRetry_ = 0;
    PlayerPrefs::RetryUnsaved();
}

}  // namespace bt
