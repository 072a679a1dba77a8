/*
 * Runs the energy recovery countdown on top of the saved balance. While energy is zero, Tick moves
 * the countdown through CountDown and calls Refill when it runs out. TakeOffTimeAway shortens the
 * same countdown after an absence.
 */
#include "state/Energy.h"

#include <algorithm>
#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/clock/DateNumber.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "state/PrefKeys.h"
#include "state/Wallet.h"

namespace bt::Energy {

namespace {

constexpr double kMillisecond = 0.001;

// Seconds as whole milliseconds, rounded to the nearest: the float the store holds for any of
// them comes back to the same count.
double Milliseconds(double seconds) {
    return std::round(seconds / kMillisecond);
}

// The two values belong together: with an old LastTime, time already counted would be taken off
// again at the next return.
void SaveLeft(double seconds) {
    PlayerPrefs::SetFloat(keys::RecoveryTime,
                          static_cast<float>(Milliseconds(seconds) * kMillisecond));
    PlayerPrefs::SetString(keys::LastTime,
                           DateNumber::Format(DateNumber::Encode(Clock::Current().Now())));
}

}  // namespace

std::string Label(int energy) {
    return std::to_string(energy) + "/" + std::to_string(kFull);
}

bool TrySpend() {
    return Wallet::Spend(Balance::Power, 1);
}

void Refill() {
    PrefTransaction refill;
    PlayerPrefs::SetFloat(keys::RecoveryTime, kFullRecovery);
    Wallet::Fill(Balance::Power, kFull);
}

float RecoveryLeft() {
    const float left = PlayerPrefs::GetFloat(keys::RecoveryTime, kFullRecovery);
    // std::clamp would pass a NaN through, since its comparisons are all false.
    if (std::isnan(left)) return kFullRecovery;
    return std::clamp(left, 0.0f, kFullRecovery);
}

float CountDown(float step) {
    // A step of 0.0167 counts as 17 ms, so 1800 becomes 1799.983. The result may fall below zero;
    // RecoveryLeft reads that back as 0.
    const double left =
        Milliseconds(RecoveryLeft()) * kMillisecond - Milliseconds(step) * kMillisecond;
    SaveLeft(left);
    return static_cast<float>(left);
}

std::optional<float> Tick(float step) {
    if (Wallet::Get(Balance::Power) > 0) return std::nullopt;
    // Read before CountDown, which overwrites the saved value.
    const float shown = RecoveryLeft();
    if (CountDown(step) > 0) return shown;
    Refill();
    return std::nullopt;
}

void TakeOffTimeAway(double seconds) {
    const float left = RecoveryLeft();
    if (left >= kFullRecovery) return;
    PrefTransaction away;
    // With 600 left, 900 seconds away gives 0, and the next Tick without energy refills. A clock
    // set back by 2000 gives 1800, which reads as not started.
    SaveLeft(std::clamp(static_cast<double>(left) - seconds, 0.0, double{kFullRecovery}));
}

}  // namespace bt::Energy
