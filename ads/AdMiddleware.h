#pragma once

#include "ads/AdType.h"
#include "platform/core/InstanceSlot.h"

namespace bt {

// The ads facade the screens call; everything is passed on to the app-wide AdsWrapper.
class AdMiddleware : public InstanceSlot<AdMiddleware> {
  public:
    static inline AdMiddleware*& _adMiddleware = Instance;

    // Remembers what the ad pays for, then shows it (or marks the remembered button).
    void ShowRewardAd(AdType adType);
    void ShowInterstitialAd();
    // A rewarded ad exists and has finished loading.
    [[nodiscard]] bool AdIsLoaded() const;
};

}  // namespace bt
