/*
 * Builds a label as a scroll view's content and refits it when its text, width or the canvas scale
 * changes. Each refit picks the font size first, because the measured height, and with it the
 * scroll range, depends on it. The ScrollRect must sit on the label's direct parent, or LateUpdate
 * does nothing.
 */
#include "platform/ui/ScrollingText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace bt {

Text& ScrollingText::Create(const std::string& name, ScrollRect& view, int fontSize) {
    RectTransform& rect = UI::Create(name, *view.gameObject().GetComponent<RectTransform>());
    rect.SetAnchors({0, 1}, {1, 1});
    // With both anchors on the top edge, sizeDelta.y is the whole height, and the top pivot makes
    // it grow downwards.
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, view.viewRect()->rect().height};
    rect.SetAnchoredPosition({0, 0});
    view.content = &rect;
    view.horizontal = false;
    view.vertical = true;
    auto& label = rect.gameObject().AddComponent<Text>();
    label.fontSize = fontSize;
    label.alignment = TextAlign::MiddleLeft;
    rect.gameObject().AddComponent<ScrollingText>().fontSize = fontSize;
    return label;
}

void ScrollingText::LateUpdate() {
    auto* label = gameObject().GetComponent<Text>();
    auto* rect = gameObject().GetComponent<RectTransform>();
    auto* view =
        gameObject().parent() ? gameObject().parent()->GetComponent<ScrollRect>() : nullptr;
    if (!label || !rect || !view || !view->viewRect()) return;
    float scale = Canvas::ScaleFactor();
    float width = rect->rect().width;
    // Laying out text is costly, so unchanged inputs stop here; width_ starts at -1 so that even
    // an empty text gets a first pass.
    if (label->text == laidOut_ && width == width_ && scale == scale_) return;
    laidOut_ = label->text;
    width_ = width;
    scale_ = scale;
    if (scale <= 0) return;
    // At scale 0.25, 14 pixels need 56 units, which beats a fontSize of 40.
    label->fontSize =
        std::max(fontSize, static_cast<int>(std::ceil(static_cast<float>(readablePixels) / scale)));
    int pixels =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(label->fontSize) * scale)));
    TextLayout laid = Engine::Current().backend().renderer().LayoutText(label->text, pixels,
                                                                        label->bold, width * scale);
    // A pixel to spare, so rounding never leaves the last line out of its own rect.
    float needed = std::ceil(laid.size.y / scale) + 2;
    rect->sizeDelta.y = std::max(view->viewRect()->rect().height, needed);
    // Must follow the resize, since the top position depends on the content's height.
    view->SetNormalizedPosition({0, 1});
}

}  // namespace bt
