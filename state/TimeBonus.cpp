/*
 * Keeps the level time bonus and the upgrade count that determines its next growth.
 */
#include "state/TimeBonus.h"

#include "platform/core/Saturating.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "state/PrefKeys.h"

namespace bt::TimeBonus {

namespace {
constexpr int kFirst = 10;  // what the first upgrade stores
constexpr int kStep = 5;    // added per upgrade made before
}  // namespace

int Seconds() {
    return PlayerPrefs::GetInt(keys::GameTime, 0);
}

int Next() {
    // From an empty store the results run 10, then 10 + 5 = 15, then 15 + 10 = 25.
    return SaturatingMulAdd(kStep, Upgrades(), PlayerPrefs::GetInt(keys::GameTime, kFirst));
}

int Upgrades() {
    return PlayerPrefs::GetInt(keys::Count, 0);
}

void Grow() {
    PrefTransaction grow;
    const int upgrades = Upgrades();
    // Next reads the count itself, so the count is raised afterwards.
    PlayerPrefs::SetInt(keys::GameTime, Next());
    PlayerPrefs::SetInt(keys::Count, SaturatingAdd(upgrades, 1));
}

}  // namespace bt::TimeBonus
