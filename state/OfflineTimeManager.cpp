#include "state/OfflineTimeManager.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/clock/Clock.h"
#include "platform/clock/DateNumber.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/Energy.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {

std::string NowText() {
    return DateNumber::Format(DateNumber::Encode(Clock::Current().Now()));
}

// Seconds from "LastTime" to now; nothing when the stored text is not a local moment.
std::optional<double> SecondsSinceLastTime() {
    std::optional<int64_t> number =
        DateNumber::Parse(PlayerPrefs::GetString(keys::LastTime, NowText()));
    if (!number) return std::nullopt;
    std::optional<DateTime> left = DateNumber::Decode(*number);
    if (!left) return std::nullopt;
    return DateTime::SecondsBetween(*left, Clock::Current().Now());
}

double InUnit(double seconds, TimeType type) {
    switch (type) {
        case TimeType::Hour:
            return seconds / 3600;
        case TimeType::Second:
            return seconds;
        default:
            return seconds / 60;
    }
}

}  // namespace

void OfflineTimeManager::Start() {
    if (!kept()) return;
    // The app was closed until now: its launch is a return.
    Return();
}

void OfflineTimeManager::OnApplicationPause(bool paused) {
    if (paused)
        Leave();
    else
        Return();
}

void OfflineTimeManager::OnApplicationQuit() {
    Leave();
}

void OfflineTimeManager::Leave() {
    PlayerPrefs::SetString(keys::LastTime, NowText());
    // What changed since the last save goes with it: the app may not come back.
    PlayerPrefs::Save();
}

void OfflineTimeManager::Return() {
    times = static_cast<float>(GetOfflineTimeToInt(TimeType::Second));
    // Only a countdown already under way runs on while the app is away; one that has not
    // started yet starts from the full half hour in the town. The moment is saved with it, so
    // that the same time is never taken off twice.
    Energy::TakeOffTimeAway(times);
}

double OfflineTimeManager::GetOfflineTimeToDouble(TimeType type) const {
    return InUnit(SecondsSinceLastTime().value_or(0), type);
}

int OfflineTimeManager::GetOfflineTimeToInt(TimeType type) const {
    // A moment centuries off (a damaged save) would not fit an int; it stays at the edge.
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    double span = std::trunc(GetOfflineTimeToDouble(type));
    if (span <= kLowest) return std::numeric_limits<int>::min();
    if (span >= kHighest) return std::numeric_limits<int>::max();
    return static_cast<int>(span);
}

void OfflineTimeManager::CreateIn() {
    GameObject::Create("OfflineTimeManager").AddComponent<OfflineTimeManager>();
}

}  // namespace bt
