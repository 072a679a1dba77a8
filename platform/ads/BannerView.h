#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace bt {

struct AdSlot;
class AdBannerStrip;
enum class AdEvent;

enum class AdPosition { Bottom, Top };

// A banner strip across the full width of the screen, its height adapted to the screen. Once
// loaded it is drawn until hidden or destroyed; Show and Hide work before loading too (a hidden
// banner that loads stays hidden). A load is ignored while one is under way or once loaded.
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
    // Removes the strip; the banner takes no more events or calls.
    void Destroy();

  private:
    void OnEvent(AdEvent event);
    // Builds, shows or hides the strip to match the state.
    void Refresh();

    std::shared_ptr<AdSlot> slot_;
    AdPosition position_;
    bool hidden_ = false;
    Weak<AdBannerStrip> strip_;
};

}  // namespace bt
