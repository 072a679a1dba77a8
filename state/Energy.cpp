/*
 * Spends and refills the stored energy count; nothing is cached here, so the preferences hold the
 * result.
 */
#include "state/Energy.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt::Energy {

bool TrySpend() {
    int energy = DataManager::Instance->ReadPowerData();
    if (energy <= 0) return false;
    // From 1 this stores 0, and the recovery countdown is left alone.
    PlayerPrefs::SetInt(keys::Power, energy - 1);
    return true;
}

void Refill() {
    PlayerPrefs::SetFloat(keys::RecoveryTime, kFullRecovery);
    PlayerPrefs::SetInt(keys::Power, kFull);
}

}  // namespace bt::Energy
