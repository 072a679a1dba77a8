#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNetworkImpl.h"
#include "platform/ads/AdSlot.h"

namespace bt {

RewardedAd::RewardedAd(std::string unitId)
    : slot_(std::make_shared<AdSlot>(AdFormat::Rewarded, std::move(unitId))) {
    slot_->listener = [this](AdEvent event) {
        std::function<void()> callback;
        switch (event) {
            case AdEvent::Loaded:
                callback = OnAdLoaded;
                break;
            case AdEvent::FailedToLoad:
                callback = OnAdFailedToLoad;
                break;
            case AdEvent::Opening:
                callback = OnAdOpening;
                break;
            case AdEvent::EarnedReward:
                callback = OnUserEarnedReward;
                break;
            case AdEvent::Closed:
                callback = OnAdClosed;
                break;
        }
        // Called from a copy: the handler may well destroy this ad.
        if (callback) callback();
    };
}

RewardedAd::~RewardedAd() {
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
