/*
 * Assembles the pieces the town's panels are made of: cards, close buttons, rewarded-ad buttons
 * and price chips. Each helper builds under the parent it is given and returns a reference for the
 * caller to fill or wire further. TitledCard starts from Card, so both begin inactive, and
 * AdButton also registers its button with the town's menus.
 */
#include "town/TownKit.h"

#include "platform/core/GameObject.h"
#include "platform/localization/RtlMirror.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "town/MainBtnManager.h"

namespace bt::TownKit {

RectTransform& RectOf(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

RectTransform& Card(const std::string& name, RectTransform& parent, Vec2 size) {
    Image& card = SceneKit::AddImage(name, parent, "sprites/town/card.svg", {0.5f, 0.5f}, size);
    GameObject& o = card.gameObject();
    // Scaled to nothing as well as inactive, so activating the card alone shows nothing until
    // something scales it up.
    o.transform().SetLocalScale({0, 0, 0});
    o.SetActive(false);
    return RectOf(o);
}

RectTransform& TitledCard(const std::string& name, RectTransform& parent,
                          const std::string& titleKey, Vec2 size) {
    RectTransform& card = Card(name, parent, size);
    Image& ribbon = SceneKit::AddImage("ribbon", card, "sprites/ui/ribbon.svg", {0.5f, 1},
                                       {680, 180}, {0, -40});
    SceneKit::RibbonTitle(ribbon, 80, titleKey);
    return card;
}

Button& CloseButton(const std::string& name, RectTransform& panel, std::function<void()> handler) {
    Button& close = SceneKit::AddButton(name, panel, "sprites/ui/button_close.svg", "", {1, 1},
                                        {120, 120}, std::move(handler), {-70, -120});
    close.gameObject().AddComponent<RtlMirror>().what = RtlMirror::What::OwnPlace;
    return close;
}

Button& AdButton(const std::string& name, RectTransform& parent, const std::string& captionKey,
                 Vec2 anchor, MainBtnManager& menus, std::function<void()> handler) {
    constexpr Vec2 kSize{560, 160};
    // The caption gets 560 - 90 - 120 = 350 units of width and sits 120 / 2 - 5 = 55 right of
    // centre, which leaves the left end to the badge.
    constexpr float kBadgeRoom = 120;
    constexpr Vec2 kBadgeAt{0.12f, 0.5f};
    constexpr Vec2 kBadge{100, 100};
    Image& face = SceneKit::AddImage(name, parent, "sprites/ui/button_green.svg", anchor, kSize);
    Button& button = face.gameObject().AddComponent<Button>();
    button.onClick.AddListener(std::move(handler), name);
    RectTransform& rect = RectOf(face.gameObject());
    face.gameObject().AddComponent<RtlMirror>();
    // Not named "text", so a panel's own "text" stays the only one in it.
    Text& caption = SceneKit::AddLabel("caption", rect, "", 60, Palette::kCream, {0.5f, 0.5f},
                                       {kSize.x - 90 - kBadgeRoom, kSize.y - 40},
                                       {kBadgeRoom / 2 - 5, 0}, captionKey);
    caption.gameObject().AddComponent<Outline>().effectColor = Palette::kInk;
    SceneKit::AddImage("adBadge", rect, "sprites/ui/ad_badge.svg", kBadgeAt, kBadge);
    // Has the badge's spot and size and is added after it, so it covers the badge; with
    // raycastTarget off, taps go through to the button.
    Image& marker =
        SceneKit::AddImage("notReady", rect, "sprites/ui/not_ready.svg", kBadgeAt, kBadge);
    marker.raycastTarget = false;
    // Starts disabled to match the visible marker. The list keeps a plain pointer, not ownership.
    button.interactable = false;
    menus.btn.push_back(&button);
    return button;
}

Text& PriceChip(const std::string& name, RectTransform& parent, const std::string& icon,
                Vec2 anchor, GameObject*& mark, const std::string& markName) {
    Image& chip =
        SceneKit::AddImage(name + "Chip", parent, "sprites/town/chip.svg", anchor, {370, 120});
    RectTransform& rect = RectOf(chip.gameObject());
    chip.gameObject().AddComponent<RtlMirror>();
    // Across the 370-unit chip the icon ends at 58 + 48 = 106, the label runs from 114 to 274 and
    // the check starts at 324 - 42 = 282, so 8 units stay free on each side.
    SceneKit::AddImage(name + "Icon", rect, icon, {0, 0.5f}, {96, 96}, {58, 4});
    // Between the icon and the check, with a little air on either side.
    Text& label =
        SceneKit::AddLabel(name, rect, "", 60, Palette::kCocoa, {0.5f, 0.5f}, {160, 90}, {9, 0});
    label.bold = true;
    // `mark` refers to the caller's own pointer, so this assignment is what hands the object over.
    mark =
        &SceneKit::AddImage(markName, rect, "sprites/town/check.svg", {1, 0.5f}, {84, 84}, {-46, 0})
             .gameObject();
    mark->SetActive(false);
    return label;
}

}  // namespace bt::TownKit
