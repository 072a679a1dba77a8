/*
 * Keeps a banner strip in step with whether the slot is loaded and whether the banner is hidden.
 * Load results arrive in OnEvent through the slot's listener, while Show and Hide set hidden_; all
 * three end in Refresh, which creates the strip when first needed and switches it on or off.
 * Destroy clears the listener, after which IsLoaded stays false and Refresh does nothing.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdBannerStrip.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNetworkImpl.h"
#include "platform/ads/AdSlot.h"
#include "platform/core/GameObject.h"

namespace bt {

BannerView::BannerView(std::string unitId, AdPosition position)
    : slot_(std::make_shared<AdSlot>(AdFormat::Banner, std::move(unitId))), position_(position) {
    // The listener captures this, so it must be cleared before the banner goes; the destructor
    // does so through Destroy.
    slot_->listener = [this](AdEvent event) { OnEvent(event); };
}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::OnEvent(AdEvent event) {
    Refresh();
    // Called from a copy: the handler may well destroy this banner.
    std::function<void()> callback = event == AdEvent::Loaded         ? OnAdLoaded
                                     : event == AdEvent::FailedToLoad ? OnAdFailedToLoad
                                                                      : nullptr;
    if (callback) callback();
}

void BannerView::LoadAd() {
    AdNetwork::impl().RequestLoad(slot_);
}

bool BannerView::IsLoaded() const {
    return !slot_->dropped() && slot_->state == AdSlot::State::Loaded;
}

void BannerView::Show() {
    hidden_ = false;
    Refresh();
}

void BannerView::Hide() {
    hidden_ = true;
    Refresh();
}

bool BannerView::IsShowing() const {
    return IsLoaded() && !hidden_;
}

void BannerView::Destroy() {
    slot_->listener = nullptr;
    if (AdBannerStrip* strip = strip_.get()) {
        strip->gameObject().SetActive(false);
        GameObject::Destroy(strip->gameObject());
    }
    strip_.reset();
}

void BannerView::Refresh() {
    if (!IsLoaded()) return;
    AdBannerStrip* strip = strip_.get();
    // A banner hidden before it loaded gets no strip until Show.
    if (!strip && hidden_) return;
    if (!strip) {
        strip = &AdBannerStrip::Create(position_);
        strip_ = strip;
    }
    strip->gameObject().SetActive(!hidden_);
}

}  // namespace bt
