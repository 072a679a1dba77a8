/*
 * Passes a shared slot to the ad network for loading and showing, and gets events back through the
 * slot's listener, which runs the matching callback member.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNetworkImpl.h"
#include "platform/ads/AdSlot.h"

namespace bt {

RewardedAd::RewardedAd(std::string unitId)
    : slot_(std::make_shared<AdSlot>(AdFormat::Rewarded, std::move(unitId))) {
    // Takes the members' addresses, not copies, so a callback set later is still found.
    slot_->listener = ListenerFor({.loaded = &OnAdLoaded,
                                   .failedToLoad = &OnAdFailedToLoad,
                                   .opening = &OnAdOpening,
                                   .earnedReward = &OnUserEarnedReward,
                                   .closed = &OnAdClosed});
}

RewardedAd::~RewardedAd() {
    // The listener points into this object, so it goes first, even when no network is left to
    // withdraw from.
    slot_->listener = nullptr;
    if (AdNetwork::installed()) AdNetwork::impl().Withdraw(*slot_);
}

void RewardedAd::LoadAd() {
    AdNetwork::impl().RequestLoad(slot_);
}

bool RewardedAd::IsLoaded() const {
    return slot_->state == AdSlot::State::Loaded;
}

void RewardedAd::Show() {
    AdNetwork::impl().ShowFullScreen(slot_);
}

}  // namespace bt
