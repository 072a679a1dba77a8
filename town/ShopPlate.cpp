/*
 * Sets up the shared skin shop with the paddles' own data.
 */
#include "town/ShopPlate.h"

#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

ShopPlate::ShopPlate()
    : InstanceSlot({&DataManager::plateShop, "adPlate", keys::PlateSkin, AdType::PlateBuy}) {}

}  // namespace bt
