#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/AdType.h"
#include "platform/core/KeptInstance.h"

namespace bt {

class BannerView;
class Button;
class InterstitialAd;
class RewardedAd;

// Owns the ad objects for the whole run: keeps a rewarded ad loading (a failed load is tried
// again after 2, 4, 8 ... seconds of real time, at most 60, until one loads), keeps the registered
// reward buttons' look in step with it, silences the music while an ad plays and, once a reward
// is earned, runs the registered pay-out of the kind asked for last.
class AdsWrapper : public KeptInstance<AdsWrapper> {
  public:
    static inline AdsWrapper*& _adsWrapper = Instance;

    AdsWrapper();
    ~AdsWrapper() override;

    std::unique_ptr<BannerView> bannerView;
    std::unique_ptr<InterstitialAd> interstitialAd;
    std::unique_ptr<RewardedAd> rewardedAd;
    AdType adType = AdType::AddCoin;  // what the pending rewarded ad pays for
    bool isRemoveAd = false;          // interstitials and the banner are off
    float t = 0;                      // music position saved while an ad plays, seconds

    void Awake() override;
    void Start() override;
    // The banner belongs to the town: any other scene (the loading screen, where it would cover
    // the percentage, or a level) hides it before it is drawn, also one that loads there.
    // Also makes the next attempt at a rewarded ad when one is due.
    void Update() override;

    // Remembers the kind and the pressed reward button (for a failed ad), then shows the ad.
    void ShowRewardAd(AdType value);
    // Shows the rewarded ad (nothing until it has loaded); with none, marks the pressed button.
    void ShowRewardedAd();
    void ShowInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadInterstitialAd();
    void RequestBannerAd();
    void ShowBanner();
    void HideBanner();
    // The interstitial was closed: game time, music and a fresh slot come back.
    void DestroyInterstitialAd();
    // Interactable with its not-ready marker (last child) hidden while an ad is loaded, else the
    // reverse.
    void RewardIsLoaded(Button& button);
    // RewardIsLoaded for each of a screen's reward buttons.
    void RefreshButtons(const std::vector<Button*>& buttons);
    // Switches interstitials and the banner off, now and on later runs.
    void RemoveAds();
    [[nodiscard]] bool AdIsLoaded() const;

    void HandleInitCompleteAction();
    void HandleRewardedAdLoaded();
    // Sets the next attempt; each failure in a row doubles the wait.
    void HandleRewardedAdFailedToLoad();
    void HandleRewardedAdOpening();
    void HandleShowResult();
    void HandleRewardedAdClosed();
    void InterstitialAdOpening();

    // Builds the wrapper (kept across scenes; a second one removes itself) and the scene's facade.
    static void CreateIn();

    // Seconds of real time from a failed rewarded load to the next attempt: the first wait, and
    // the longest, reached by doubling.
    static constexpr float kFirstRetrySeconds = 2;
    static constexpr float kLongestRetrySeconds = 60;

  private:
    void RememberPressedButton();
    void SaveAndStopMusic(bool pause);
    void ResumeMusic();
    std::unique_ptr<RewardedAd> retired_;
    // On unscaled time, so that a paused game (time scale 0) or an ad on screen does not hold the
    // next attempt back.
    float retryDelay_ = kFirstRetrySeconds;
    std::optional<double> retryAt_;
};

}  // namespace bt
