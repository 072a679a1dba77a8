#include "town/ShopPlate.h"

#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

ShopPlate::ShopPlate()
    : ShopSkins({&DataManager::plateShop, "adPlate", keys::PlateSkin, AdType::PlateBuy}) {}

void ShopPlate::Awake() {
    Instance = this;
    ShopSkins::Awake();
}

void ShopPlate::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace bt
