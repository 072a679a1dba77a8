/*
 * Builds UI elements in layers: a bare rect from Place gets a picture or a label, and buttons,
 * ribbon titles and panels are put together from those pieces. Each element goes under the parent
 * it is given, except that a background makes its own canvas, and comes back by reference so the
 * caller can go on adjusting it. Nothing is remembered between calls.
 */
#include "presentation/SceneKit.h"

#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShrinkText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/Palette.h"

namespace bt::SceneKit {

RectTransform& Place(const std::string& name, RectTransform& parent, Vec2 anchor, Vec2 size,
                     Vec2 offset) {
    RectTransform& rect = UI::Create(name, parent);
    // With both anchors on one point the rect keeps its size when the parent is resized, and
    // offset is measured from that point.
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size.x, size.y);
    rect.SetAnchoredPosition(offset);
    return rect;
}

Image& AddImage(const std::string& name, RectTransform& parent, const std::string& sprite,
                Vec2 anchor, Vec2 size, Vec2 offset) {
    auto& image = Place(name, parent, anchor, size, offset).gameObject().AddComponent<Image>();
    image.sprite = sprite;
    return image;
}

Image& AddBackground(const std::string& canvasName, const std::string& name,
                     const std::string& sprite) {
    Canvas& canvas = UI::CreateCanvas(canvasName, true);
    canvas.fillWindow = true;
    canvas.besideVeil = Palette::kCocoa;
    canvas.besideVeil.a = 0.25f;
    Image& image = AddImage(name, *canvas.gameObject().GetComponent<RectTransform>(), sprite,
                            {0.5f, 0.5f}, {Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    // Replaces the centre anchor set by AddImage, so the picture follows the size of the canvas
    // instead of staying at the reference size.
    image.gameObject().GetComponent<RectTransform>()->SetAnchorsStretch();
    return image;
}

namespace {
// Shared by plain and shrinking labels, so both get the same fitting range.
template <class Label>
Label& NewLabel(const std::string& name, RectTransform& parent, const std::string& text,
                int fontSize, Color color, Vec2 anchor, Vec2 size, Vec2 offset) {
    GameObject& o = Place(name, parent, anchor, size, offset).gameObject();
    auto& label = o.AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.bestFit = true;
    label.maxSize = fontSize;
    // Whole-number halving: 84 may shrink to 42, and 45 to 22.
    label.minSize = fontSize / 2;
    label.color = color;
    return label;
}
}  // namespace

Text& AddLabel(const std::string& name, RectTransform& parent, const std::string& text,
               int fontSize, Color color, Vec2 anchor, Vec2 size, Vec2 offset,
               const std::string& key) {
    // The ShrinkText is returned as a plain Text, so callers handle keyed and unkeyed labels
    // alike.
    if (!key.empty())
        return AddShrinkLabel(name, parent, text, fontSize, color, anchor, size, offset, key);
    return NewLabel<Text>(name, parent, text, fontSize, color, anchor, size, offset);
}

// With a key, text is only a placeholder that the translation overwrites, which is why the callers
// here that give a key pass an empty one.
ShrinkText& AddShrinkLabel(const std::string& name, RectTransform& parent, const std::string& text,
                           int fontSize, Color color, Vec2 anchor, Vec2 size, Vec2 offset,
                           const std::string& key) {
    auto& label = NewLabel<ShrinkText>(name, parent, text, fontSize, color, anchor, size, offset);
    if (!key.empty()) {
        // Written now as well as when it starts: a label shown later in this frame, or
        // never started because its panel stays hidden, still reads in the right language.
        label.text = LocalizationManager::Translate(key);
        label.gameObject().AddComponent<LocalizedText>(key);
    }
    return label;
}

Button& AddButton(const std::string& name, RectTransform& parent, const std::string& sprite,
                  const std::string& captionKey, Vec2 anchor, Vec2 size,
                  std::function<void()> handler, Vec2 offset) {
    Image& image = AddImage(name, parent, sprite, anchor, size, offset);
    GameObject& o = image.gameObject();
    auto& button = o.AddComponent<Button>();
    button.onClick.AddListener(std::move(handler), name);
    if (!captionKey.empty()) {
        // The caption's rect is 60 units narrower and 40 lower than the button: 300 by 120 leaves
        // 240 by 80. A captioned button must therefore be larger than 60 by 40.
        Text& caption = AddLabel("text", *o.GetComponent<RectTransform>(), "", 64, Palette::kCream,
                                 {0.5f, 0.5f}, {size.x - 60, size.y - 40}, {}, captionKey);
        caption.gameObject().AddComponent<Outline>().effectColor = Palette::kInk;
    }
    return button;
}

Text& RibbonTitle(Image& ribbon, int fontSize, const std::string& titleKey) {
    // The ribbon's face, between its folded tails: 73 % of its width, 69 % of its height, its
    // middle 60 % of the way up.
    Vec2 ribbonSize = ribbon.gameObject().GetComponent<RectTransform>()->rect().size();
    // The second factors leave a margin inside the face: a ribbon of 768 by 180 gives the title
    // about 516 by 112. The ribbon is measured once, so it needs its final size before this call.
    Vec2 face{ribbonSize.x * 0.73f * 0.92f, ribbonSize.y * 0.69f * 0.9f};
    Text& title = AddLabel("title", *ribbon.gameObject().GetComponent<RectTransform>(), "",
                           fontSize, Palette::kCream, {0.5f, 0.6f}, face, {}, titleKey);
    title.gameObject().AddComponent<Outline>().effectColor = Palette::kCocoa;
    return title;
}

RectTransform& AddPanel(const std::string& name, RectTransform& parent, const std::string& titleKey,
                        Vec2 size) {
    Image& card = AddImage(name, parent, "sprites/ui/card.svg", {0.5f, 0.5f}, size);
    GameObject& o = card.gameObject();
    // Opening takes two steps, activating the object and scaling it up; either one alone leaves
    // the panel unseen. Whatever is placed under the returned rect is hidden and shown with it.
    o.transform().SetLocalScale({0, 0, 0});
    o.SetActive(false);
    auto& rect = *o.GetComponent<RectTransform>();
    // Anchored to the middle of the card's top edge, so the ribbon stays there whatever the
    // panel's height.
    Image& ribbon = AddImage("ribbon", rect, "sprites/ui/ribbon.svg", {0.5f, 1},
                             {size.x * 0.8f, 180}, {0, -20});
    RibbonTitle(ribbon, 84, titleKey);
    return rect;
}

}  // namespace bt::SceneKit
