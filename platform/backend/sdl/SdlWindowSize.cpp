/*
 * Turns the desktop's own settings into a scale and then into the first window's rectangle, purely
 * from the values passed in. DesktopScale reads its texts through XftDpi and Number, where
 * unusable text means the next source is tried, not an error. Its result goes into Fit along with
 * the usable area.
 */
#include "platform/backend/sdl/SdlWindowSize.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace bt::SdlWindowSize {

namespace {
constexpr int kHeight = 960;    // the portrait window at scale 1 (540 wide)
constexpr int kSmallest = 160;  // a window never shrinks below 90 x 160, whatever the screen says
constexpr float kMaxScale = 4;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<float> Number(std::string_view text) {
    // Read in the classic locale, whatever the process's: X resources write a point. (The web
    // build's C++ library has no floating-point from_chars.)
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float value = 0;
    char rest = 0;
    // The second read must fail: a character left after the number, as in "96dpi", rejects the
    // whole text, while trailing blanks are skipped.
    if (!(in >> value) || in >> rest || !std::isfinite(value)) return std::nullopt;
    return value;
}
}  // namespace

RectI Fit(const RectI& usable, float scale, bool framed) {
    const int tallest = static_cast<int>(std::lround(kHeight * std::clamp(scale, 1.0f, kMaxScale)));
    const int roomy = usable.h - (framed ? kFrameAllowance : 0);
    const int wide = usable.w * 16 / 9;
    // Rounding down to 16 keeps 9:16 exact. A framed 1366 x 728 area leaves 664 rows, so h is 656
    // and w is 41 * 9 = 369.
    int h = std::min({tallest, roomy, wide}) / 16 * 16;
    h = std::max(h, kSmallest);
    const int w = h / 16 * 9;
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

std::optional<float> XftDpi(std::string_view xResources) {
    constexpr std::string_view kName = "Xft.dpi:";
    while (!xResources.empty()) {
        const auto end = xResources.find('\n');
        std::string_view line = xResources.substr(0, end);
        xResources =
            end == std::string_view::npos ? std::string_view{} : xResources.substr(end + 1);
        line = Trimmed(line);
        if (line.substr(0, kName.size()) != kName) continue;
        auto dpi = Number(Trimmed(line.substr(kName.size())));
        // A malformed or non-positive value does not end the search; a later line may still supply
        // one.
        if (dpi && *dpi > 0) return dpi;
    }
    return std::nullopt;
}

float DesktopScale(const char* gdkScale, std::string_view xResources) {
    if (gdkScale && *gdkScale) {
        auto scale = Number(gdkScale);
        // A fractional GDK_SCALE such as 1.5 falls through to Xft.dpi, where 144 gives 1.5.
        if (scale && *scale >= 1 && *scale == std::floor(*scale))
            return std::min(*scale, kMaxScale);
    }
    constexpr float kBaseDpi = 96;
    if (auto dpi = XftDpi(xResources)) return std::clamp(*dpi / kBaseDpi, 1.0f, kMaxScale);
    return 1;
}

}  // namespace bt::SdlWindowSize
