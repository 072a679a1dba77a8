#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNetworkImpl.h"
#include "platform/ads/AdSlot.h"

namespace bt {

InterstitialAd::InterstitialAd(std::string unitId)
    : slot_(std::make_shared<AdSlot>(AdFormat::Interstitial, std::move(unitId))) {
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
                break;
            case AdEvent::Closed:
                callback = OnAdClosed;
                break;
        }
        // Called from a copy: the handler may well destroy this ad.
        if (callback) callback();
    };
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
    slot_->listener = nullptr;
    if (AdNetwork::installed()) AdNetwork::impl().Withdraw(*slot_);
}

}  // namespace bt
