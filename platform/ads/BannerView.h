#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bt {

struct AdSlot;

enum class AdPosition { Bottom, Top };

// A banner strip across the full width of the screen, its height adapted to the screen. Once
// loaded it is drawn until hidden or destroyed; Show and Hide work before loading too (a hidden
// banner that loads stays hidden).
class BannerView {
  public:
    BannerView(std::string unitId, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void()> OnAdFailedToLoad;

    void LoadAd();
    [[nodiscard]] bool IsLoaded() const;
    void Show();
    void Hide();
    // Whether the strip is on screen now (loaded and not hidden).
    [[nodiscard]] bool IsShowing() const;
    void Destroy();

  private:
    std::shared_ptr<AdSlot> slot_;
};

}  // namespace bt
