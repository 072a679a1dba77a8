#include "town/ShopBackground.h"

#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

ShopBackground::ShopBackground()
    : ShopSkins({&DataManager::backgroundShop, "adBackground", keys::BackgroundSkin,
                 AdType::BackgroundBuy}) {}

void ShopBackground::Awake() {
    Instance = this;
    ShopSkins::Awake();
}

void ShopBackground::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace bt
