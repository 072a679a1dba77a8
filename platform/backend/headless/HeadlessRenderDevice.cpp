/*
 * Answers size questions by arithmetic instead of from fonts and image files, so the results
 * depend only on the arguments and the shared line breaking.
 */
#include "platform/backend/headless/HeadlessRenderDevice.h"

#include <algorithm>

#include "platform/text/Utf8.h"
#include "platform/ui/LineBreaker.h"

namespace bt {

// At pixelSize 20 each code point advances 11 and each line is 24 high, so a four-character piece
// measures 44 and two lines are 48 high. Bold is ignored.
TextLayout HeadlessRenderDevice::LayoutText(std::string_view text, int pixelSize, bool,
                                            float maxWidth) {
    // Code points, not bytes: CJK and Arabic texts count one advance per character.
    float advance = 0.55f * static_cast<float>(pixelSize);
    TextLayout layout;
    layout.lineHeight = 1.2f * static_cast<float>(pixelSize);
    layout.lines = LineBreaker::Break(text, maxWidth, [advance](std::string_view piece) {
        return advance * static_cast<float>(Utf8::CodePoints(piece));
    });
    for (const TextLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

Vec2 HeadlessRenderDevice::SpriteNativeSize(std::string_view) {
    return {100, 100};
}

}  // namespace bt
