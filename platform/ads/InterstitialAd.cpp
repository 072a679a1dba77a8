/*
 * Ties one shared slot to the ad network and to the owner's callback members. The listener holds
 * the addresses of those members, so handlers assigned after construction are still found, and it
 * must be cleared before the members go.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNetworkImpl.h"
#include "platform/ads/AdSlot.h"

namespace bt {

InterstitialAd::InterstitialAd(std::string unitId)
    : slot_(std::make_shared<AdSlot>(AdFormat::Interstitial, std::move(unitId))) {
    slot_->listener = ListenerFor({.loaded = &OnAdLoaded,
                                   .failedToLoad = &OnAdFailedToLoad,
                                   .opening = &OnAdOpening,
                                   .closed = &OnAdClosed});
}

InterstitialAd::~InterstitialAd() {
    Destroy();
}

void InterstitialAd::LoadAd() {
    AdNetwork::impl().RequestLoad(slot_);
}

bool InterstitialAd::IsLoaded() const {
    return !slot_->dropped() && slot_->state == AdSlot::State::Loaded;
}

void InterstitialAd::Show() {
    AdNetwork::impl().ShowFullScreen(slot_);
}

void InterstitialAd::Destroy() {
    // Cleared before the withdrawal, so nothing that sets off can reach the owner.
    slot_->listener = nullptr;
    if (AdNetwork::installed()) AdNetwork::impl().Withdraw(*slot_);
}

}  // namespace bt
