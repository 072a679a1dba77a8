#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bt {

struct AdSlot;

// One rewarded ad for a unit id: load it, then show it once. Every event runs on the frame
// thread. An ad object that is destroyed receives no more events.
class RewardedAd {
  public:
    explicit RewardedAd(std::string unitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnAdClosed;

    // Asks the network for an ad with a default request; answered after the latency. Ignored
    // while a load is under way or a loaded ad waits to be shown; after a show it loads anew.
    void LoadAd();
    [[nodiscard]] bool IsLoaded() const;
    // Shows the loaded ad full-screen; does nothing unless it is loaded and not yet shown.
    void Show();

  private:
    std::shared_ptr<AdSlot> slot_;
};

}  // namespace bt
