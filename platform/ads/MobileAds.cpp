/*
 * Forwards initialisation to the installed ad network, and reports false when none is installed
 * instead of asking it.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNetworkImpl.h"

namespace bt {

void MobileAds::Initialize(std::function<void()> onComplete) {
    AdNetwork::impl().RequestInitialize(std::move(onComplete));
}

bool MobileAds::initialized() {
    return AdNetwork::installed() && AdNetwork::impl().initialized();
}

}  // namespace bt
