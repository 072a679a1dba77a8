#include "town/PropUnlockLayout.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/localization/RtlMirror.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollingText.h"
#include "platform/ui/ShrinkText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "state/PropType.h"
#include "town/PropUnlock.h"

namespace bt {

namespace {

using SceneKit::AddImage;
using SceneKit::Place;

// Laid out from the panel's top edge down: the title, the three rows of entries, the detail panel.
constexpr Vec2 kPanelSize{980, 1500};
constexpr float kListTop = 200;  // below the title ribbon
constexpr Vec2 kEntrySize{290, 284};
constexpr Vec2 kEntryStep{300, 296};
constexpr Vec2 kListSize{900, 3 * kEntrySize.y + 2 * (kEntryStep.y - kEntrySize.y)};
constexpr Vec2 kDetailSize{900, 360};
constexpr float kListY = -kListTop - kListSize.y / 2;
constexpr float kDetailY = -kListTop - kListSize.y - 24 - kDetailSize.y / 2;

RectTransform& RectOf(Component& c) {
    return *c.gameObject().GetComponent<RectTransform>();
}

// A picture in a frame that scales it up: the pictures are shown at their own size, which is
// drawn for a ball in play, small on a phone held at arm's length.
Image& AddFramedPicture(const std::string& name, RectTransform& parent, const std::string& sprite,
                        Vec2 anchor, float scale) {
    RectTransform& frame = Place(name + "Frame", parent, anchor, {96, 96});
    frame.transform().SetLocalScale({scale, scale, 1});
    Image& picture = AddImage(name, frame, sprite, {0.5f, 0.5f}, {96, 96});
    picture.raycastTarget = false;
    return picture;
}

struct Detail {
    GameObject& openProp;
    Image& ball;
    Text& introduce;
};

// The detail panel over the gallery's lower part; beneath it, the hint it covers once open.
Detail AddDetail(RectTransform& panel) {
    SceneKit::AddLabel("hint", panel, "", 52, Palette::kCocoa, {0.5f, 1}, {760, 220}, {0, kDetailY},
                       "galleryHint");
    Image& card = AddImage("openProp", panel, "sprites/ui/detail_card.svg", {0.5f, 1}, kDetailSize,
                           {0, kDetailY});
    card.gameObject().SetActive(false);
    // Not mirrored: the card's art holds the picture's halo at its left.
    RectTransform& rect = RectOf(card);
    Image& ball = AddFramedPicture("ball", rect, "", {0.18f, 0.52f}, 2.3f);
    // The longest explanations (the flame ball's) run to many lines: they scroll at a size that
    // reads on a phone rather than shrink until they fit.
    auto& view = Place("introduceView", rect, {0.645f, 0.5f}, {540, 316})
                     .gameObject()
                     .AddComponent<ScrollRect>();
    Text& introduce = ScrollingText::Create("introduce", view, 32);
    introduce.color = Palette::kInk;
    return {card.gameObject(), ball, introduce};
}

void AddEntry(RectTransform& content, int number, const Detail& detail) {
    int row = (number - 1) / 3;
    int column = (number - 1) % 3;
    Vec2 at{(column - 1) * kEntryStep.x, (1 - row) * kEntryStep.y};
    Image& slot = AddImage(std::to_string(number), content, "sprites/ui/gallery_slot.svg",
                           {0.5f, 0.5f}, kEntrySize, at);
    RectTransform& rect = RectOf(slot);
    auto& entry = slot.gameObject().AddComponent<PropUnlock>();
    entry.index = number - 1;
    entry.img = &AddFramedPicture("img", rect, "sprites/ui/ball_unknown.svg", {0.5f, 0.7f}, 1.4f);
    entry.unlock = &AddImage("unlock", rect, "sprites/ui/lock_cover.svg", {0.5f, 0.7f}, {144, 144})
                        .gameObject();
    // Written by the entry (a name in the current language, or "???"), so it has no key.
    // Two lines for the longest names, so none shrinks below a readable size.
    ShrinkText& name = SceneKit::AddShrinkLabel("nameText", rect, "", 40, Palette::kCocoa,
                                                {0.5f, 0.37f}, {276, 88});
    name.minSize = 28;
    name.bold = true;
    entry.nameText = &name;
    // A small button: its caption gets more of it than SceneKit's captions leave.
    Button& open = SceneKit::AddButton("lockBtn", rect, "sprites/ui/button_blue.svg", "",
                                       {0.5f, 0.12f}, {200, 68}, [&entry] { entry.Open(); });
    Text& caption = SceneKit::AddLabel("caption", RectOf(open), "", 40, Palette::kCream,
                                       {0.5f, 0.55f}, {170, 50}, {}, "details");
    caption.gameObject().AddComponent<Outline>().effectColor = Palette::kInk;
    entry.lockBtn = &open.gameObject();
    entry.ball = &detail.ball;
    entry.introduce = &detail.introduce;
    entry.openProp = &detail.openProp;
}

}  // namespace

PropUnlockLayout BuildPropPanel(RectTransform& parent, std::function<void()> propClose) {
    RectTransform& panel = SceneKit::AddPanel("propPanel", parent, "galleryTitle", kPanelSize);
    Detail detail = AddDetail(panel);

    RectTransform& view = Place("propSr", panel, {0.5f, 1}, kListSize, {0, kListY});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.SetEnabled(false);
    RectTransform& content = UI::Create("content", view);
    content.SetAnchorsStretch();
    content.gameObject().AddComponent<RtlMirror>();
    scroll.content = &content;
    for (int number = 1; number <= kPropTypeCount; ++number) AddEntry(content, number, detail);

    SceneKit::AddButton("PropClose", panel, "sprites/ui/button_close.svg", "", {0.93f, 0.97f},
                        {110, 110}, std::move(propClose))
        .gameObject()
        .AddComponent<RtlMirror>()
        .what = RtlMirror::What::OwnPlace;
    return {panel.gameObject(), detail.openProp, scroll};
}

}  // namespace bt
