#include "state/Energy.h"

#include <algorithm>
#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/clock/DateNumber.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt::Energy {

namespace {

constexpr double kMillisecond = 0.001;

// Seconds as whole milliseconds, rounded to the nearest: the float the store holds for any of
// them comes back to the same count.
double Milliseconds(double seconds) {
    return std::round(seconds / kMillisecond);
}

void SaveLeft(double seconds) {
    PlayerPrefs::SetFloat(keys::RecoveryTime,
                          static_cast<float>(Milliseconds(seconds) * kMillisecond));
    PlayerPrefs::SetString(keys::LastTime,
                           DateNumber::Format(DateNumber::Encode(Clock::Current().Now())));
}

}  // namespace

bool TrySpend() {
    int energy = DataManager::Instance->ReadPowerData();
    if (energy <= 0) return false;
    PlayerPrefs::SetInt(keys::Power, energy - 1);
    return true;
}

void Refill() {
    PrefTransaction refill;
    PlayerPrefs::SetFloat(keys::RecoveryTime, kFullRecovery);
    PlayerPrefs::SetInt(keys::Power, kFull);
}

float RecoveryLeft() {
    const float left = PlayerPrefs::GetFloat(keys::RecoveryTime, kFullRecovery);
    if (std::isnan(left)) return kFullRecovery;
    return std::clamp(left, 0.0f, kFullRecovery);
}

float CountDown(float step) {
    const double left =
        Milliseconds(RecoveryLeft()) * kMillisecond - Milliseconds(step) * kMillisecond;
    SaveLeft(left);
    return static_cast<float>(left);
}

void TakeOffTimeAway(double seconds) {
    const float left = RecoveryLeft();
    if (left >= kFullRecovery) return;
    PrefTransaction away;
    SaveLeft(std::clamp(static_cast<double>(left) - seconds, 0.0, double{kFullRecovery}));
}

}  // namespace bt::Energy
