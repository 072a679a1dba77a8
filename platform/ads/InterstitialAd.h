#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bt {

struct AdSlot;

// One interstitial for a unit id: load it, show it once, then destroy it. Events run on the
// frame thread; none arrive after Destroy or destruction.
class InterstitialAd {
  public:
    explicit InterstitialAd(std::string unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    // As RewardedAd::LoadAd; ignored after Destroy.
    void LoadAd();
    [[nodiscard]] bool IsLoaded() const;
    void Show();
    // Takes the ad off the screen if shown (no closed event) and drops it.
    void Destroy();

  private:
    std::shared_ptr<AdSlot> slot_;
};

}  // namespace bt
