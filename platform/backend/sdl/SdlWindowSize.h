#pragma once

#include <optional>
#include <string_view>

#include "platform/render/RenderDevice.h"

namespace bt {

// The size and place of the first window, worked out from the screen before it opens.
namespace SdlWindowSize {

// The room kept free above and below a framed window for a window manager's title bar and border.
inline constexpr int kFrameAllowance = 64;

// The largest 9:16 window within the usable area (the display less its panels), less the frame
// allowance when a window manager frames it, at most 540 x 960 screen pixels times the desktop's
// scale, centred in that area. Its height is a multiple of 16, so its width is a whole number.
[[nodiscard]] RectI Fit(const RectI& usable, float scale, bool framed);

// The desktop's scale factor: GDK_SCALE when it is a whole number from 1 on, else the X
// resources' Xft.dpi over 96, else 1. Kept within 1..4.
[[nodiscard]] float DesktopScale(const char* gdkScale, std::string_view xResources);

// Xft.dpi out of the X resource database's text (one "name:\tvalue" a line), if it is there.
[[nodiscard]] std::optional<float> XftDpi(std::string_view xResources);

}  // namespace SdlWindowSize

}  // namespace bt
