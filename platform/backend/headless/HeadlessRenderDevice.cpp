#include "platform/backend/headless/HeadlessRenderDevice.h"

#include <algorithm>
#include <cmath>

namespace bt {

namespace {
// Code points, not bytes: CJK and Arabic texts count one advance per character.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

Vec2 HeadlessRenderDevice::MeasureText(std::string_view text, int pixelSize, float maxWidth) {
    float advance = 0.55f * static_cast<float>(pixelSize);
    float lineHeight = 1.2f * static_cast<float>(pixelSize);
    float width = advance * static_cast<float>(CodePoints(text));
    if (maxWidth <= 0 || width <= maxWidth) return {width, lineHeight};
    float lines = std::ceil(width / maxWidth);
    return {maxWidth, lines * lineHeight};
}

Vec2 HeadlessRenderDevice::SpriteNativeSize(std::string_view) {
    return {100, 100};
}

}  // namespace bt
