/*
 * Sets up the shared skin shop with the background list, saved choice and ads.
 */
#include "town/ShopBackground.h"

#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

ShopBackground::ShopBackground()
    : InstanceSlot({&DataManager::backgroundShop, "adBackground", keys::BackgroundSkin,
                    AdType::BackgroundBuy}) {}

}  // namespace bt
