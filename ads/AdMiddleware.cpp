/*
 * Forwards each ad request to the app-wide wrapper; while there is none, showing does nothing and
 * no ad counts as loaded.
 */
#include "ads/AdMiddleware.h"

#include "ads/AdsWrapper.h"

namespace bt {

void AdMiddleware::ShowRewardAd(AdType adType) {
    if (AdsWrapper* ads = AdsWrapper::_adsWrapper) ads->ShowRewardAd(adType);
}

void AdMiddleware::ShowInterstitialAd() {
    if (AdsWrapper* ads = AdsWrapper::_adsWrapper) ads->ShowInterstitialAd();
}

bool AdMiddleware::AdIsLoaded() const {
    return AdsWrapper::_adsWrapper && AdsWrapper::_adsWrapper->AdIsLoaded();
}

}  // namespace bt
