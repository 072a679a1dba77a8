/*
 * Keeps the fixed tables of the two skin shops and reads and writes each skin's state in the
 * preferences. A shop copies its looks and unlock ways when constructed and its prices only when
 * asked. The methods that save a state change the preferences alone; data and usingNum stay as
 * they were until the caller updates them.
 */
#include "state/SkinShop.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/NumberedSprites.h"
#include "state/PrefKeys.h"

namespace bt {
namespace {

// Free and ad skins cost 0, star prices stay at 100 or below, coin prices are above. Skin 0 is
// the free default, listed as costing 0 coins so that it never asks for an ad.
constexpr int kPlateUnlockWay[] = {1, 1, 0, 2, 1, 2, 1, 1, 0, 1, 2, 1, 2, 0,
                                   1, 2, 1, 1, 2, 1, 0, 0, 2, 1, 1, 2, 1};
constexpr int kBackgroundUnlockWay[] = {1, 1, 0, 2, 0, 1, 2, 1, 0, 2, 1, 0, 1, 2,
                                        0, 1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 1, 2};

// Read together with the unlock ways by index: skin 3 has way 2 and price 15, so it costs 15
// stars; skin 4 has way 1 and costs 1200 coins.
constexpr int kPlatePrice[] = {0,   800,  0,   15, 1200, 20,   1500, 1800, 0,
                               800, 40,   500, 55, 0,    3000, 45,   2500, 2000,
                               55,  1500, 0,   0,  50,   1500, 2000, 35,   1000};
constexpr int kBackgroundPrice[] = {0,  1500, 0,  50,   0,  2500, 25,   2000, 0,
                                    60, 4000, 0,  6000, 80, 0,    4500, 50,   3500,
                                    0,  2500, 40, 3000, 0,  35,   2000, 4500, 60};

}  // namespace

const SkinShop::Config SkinShop::kPlate{"plate", "sprites/plate/plate", kPlateUnlockWay,
                                        kPlatePrice};
const SkinShop::Config SkinShop::kBackground{"background", "sprites/background/background",
                                             kBackgroundUnlockWay, kBackgroundPrice};

// Works from the parameter because config_ is declared last and has no value yet. Only its address
// is kept, so the config must outlive the shop.
SkinShop::SkinShop(const Config& config)
    : look(NumberedSprites(config.lookPrefix, config.price.size())),
      unlockWay(config.unlockWay.begin(), config.unlockWay.end()),
      config_(&config) {}

void SkinShop::FillPrices() {
    price.assign(config_->price.begin(), config_->price.end());
}

void SkinShop::SaveUnlock(int num) const {
    PlayerPrefs::SetInt(IndexedKey(config_->stateKey, num), 1);
}

void SkinShop::ReplaceUsing(int lastNum, int newNum) const {
    PlayerPrefs::SetInt(IndexedKey(config_->stateKey, lastNum), 1);
    PlayerPrefs::SetInt(IndexedKey(config_->stateKey, newNum), 2);
}

// A skin with nothing saved reads as 0, locked.
int SkinShop::Read(int num) const {
    return PlayerPrefs::GetInt(IndexedKey(config_->stateKey, num), 0);
}

// Does not touch other skins, so one already in use keeps its 2.
void SkinShop::InitializeUsing() const {
    PlayerPrefs::SetInt(IndexedKey(config_->stateKey, 0), 2);
}

}  // namespace bt
