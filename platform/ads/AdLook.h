#pragma once

#include "platform/core/Vec.h"

namespace bt {

// How the network's own screens look: their colours, sprites and where they sort. The game's
// palette is game code, so the network keeps its own small set in the same family.
struct AdLook {
    // Above every canvas of the game; the banner under the full-screen ad.
    static constexpr int kOverlayOrder = 32000;
    static constexpr int kBannerOrder = 31000;

    static constexpr Color kBackdrop = Color::FromRgb(0x2E2A3A, 0.82f);
    static constexpr Color kInk = Color::FromRgb(0x2E2A3A);
    static constexpr Color kCocoa = Color::FromRgb(0x5B3A29);
    static constexpr Color kCream = Color::FromRgb(0xFFF6E5);
    static constexpr Color kGold = Color::FromRgb(0xFFC83D);
    static constexpr Color kWhite = Color::FromRgb(0xFFFFFF);

    static constexpr const char* kCard = "sprites/ads/card.svg";
    static constexpr const char* kTag = "sprites/ads/tag.svg";
    static constexpr const char* kCreative = "sprites/ads/creative.svg";
    static constexpr const char* kClose = "sprites/ads/close.svg";
    static constexpr const char* kBannerIcon = "sprites/ads/banner_icon.svg";
};

}  // namespace bt
