#include "town/ShopLayout.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/localization/RtlMirror.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "state/DataManager.h"
#include "town/ShopBackground.h"
#include "town/ShopCover.h"
#include "town/ShopPlate.h"

namespace bt {

namespace {

using SceneKit::AddImage;
using SceneKit::AddLabel;

// The lists fill the screen below the awning, down to a small margin.
constexpr float kViewTop = 372;
constexpr float kViewBottom = 250;  // clear of the balances and the banner along the bottom
constexpr int kColumns = 3;
constexpr float kEntryWidth = 310;
constexpr float kColumnStep = 336;
constexpr float kRowGap = 24;
constexpr float kListPadding = 20;
// Entry heights keep their card art's proportions.
constexpr float kPlateEntryHeight = 341;
constexpr float kBackgroundEntryHeight = 579;
// The buttons and the price share one spot along an entry's bottom.
constexpr Vec2 kButtonSize{262, 100};
constexpr float kButtonY = 72;

RectTransform& RectOf(const Component& c) {
    return *c.gameObject().GetComponent<RectTransform>();
}

// A button without a handler of its own: the town's button controller binds it.
Button& AddBareButton(const std::string& name, RectTransform& parent, const std::string& sprite,
                      Vec2 anchor, Vec2 size, Vec2 offset) {
    return AddImage(name, parent, sprite, anchor, size, offset).gameObject().AddComponent<Button>();
}

Text& AddCaption(RectTransform& parent, const std::string& key, int fontSize, Color color,
                 Vec2 size, Vec2 offset, Color outline) {
    Text& caption = AddLabel("text", parent, "", fontSize, color, {0.5f, 0.5f}, size, offset, key);
    auto& effect = caption.gameObject().AddComponent<Outline>();
    effect.effectColor = outline;
    effect.effectDistance = {3, -3};
    return caption;
}

// One tab button with its two looks; returns the button.
Button& AddTab(const std::string& name, RectTransform& screen, const std::string& key,
               const std::string& looks, float x, GameObject*& after, GameObject*& forward) {
    Image& hit = AddImage(name, screen, "", {0.5f, 1}, {420, 130}, {x, -248});
    hit.color = {1, 1, 1, 0};  // catches taps, draws nothing: the looks below draw the tab
    // The first tab is the one on the reading side.
    hit.gameObject().AddComponent<RtlMirror>().what = RtlMirror::What::OwnPlace;
    RectTransform& rect = RectOf(hit);
    for (auto [look, sprite] : {std::pair{"After", "sprites/shop/tab_on.svg"},
                                std::pair{"Forward", "sprites/shop/tab_off.svg"}}) {
        Image& image = AddImage(looks + look, rect, sprite, {0.5f, 0.5f}, {420, 130});
        image.raycastTarget = false;
        (std::string(look) == "After" ? after : forward) = &image.gameObject();
    }
    AddCaption(rect, key, 56, Palette::kCocoa, {360, 90}, {0, 6}, Palette::kCream);
    return hit.gameObject().AddComponent<Button>();
}

// The shown skin above an entry's buttons: the paddle on its card's bit of sky, or the
// background in its card's frame.
void AddPreview(RectTransform& entry, const std::string& look, bool plate) {
    Image& preview = plate ? AddImage("preview", entry, look, {0.5f, 1}, {240, 39}, {0, -137})
                           : AddImage("preview", entry, look, {0.5f, 1}, {233, 414}, {0, -226});
    preview.raycastTarget = false;
}

struct EntryStyle {
    const char* card;
    float height;
    bool plate;
};

// Entry `index` of a list: its five children in the order the shop reads them, then the preview.
void AddEntry(RectTransform& content, ShopSkins& shop, size_t index, const EntryStyle& style,
              const std::string& look, int unlockWay, std::function<void(int)> use,
              const std::string& useHandler) {
    int row = static_cast<int>(index) / kColumns;
    int column = static_cast<int>(index) % kColumns;
    Vec2 at{
        static_cast<float>(column - 1) * kColumnStep,
        -(kListPadding + static_cast<float>(row) * (style.height + kRowGap) + style.height / 2)};
    int number = static_cast<int>(index) + 1;
    Image& card = AddImage(std::to_string(number), content, style.card, {0.5f, 1},
                           {kEntryWidth, style.height}, at);
    RectTransform& entry = RectOf(card);
    card.gameObject().AddComponent<RtlMirror>();
    Vec2 spot{0, kButtonY};

    Button& unlock =
        AddBareButton("Unlock", entry, "sprites/ui/button_green.svg", {0.5f, 0}, kButtonSize, spot);
    unlock.onClick.AddListener([&shop, number] { shop.UnlockBtnOnclick(number); },
                               "UnlockBtnOnclick");
    if (unlockWay == SkinShop::kByAds) {
        // No ad is ready as the town opens; the ad network's answer makes the button ready.
        Image& marker = AddImage("notReady", RectOf(unlock), "sprites/ui/not_ready.svg", {1, 1},
                                 {60, 60}, {-12, -8});
        marker.raycastTarget = false;
        unlock.interactable = false;
        shop.btn.push_back(&unlock);
    }

    Button& useButton =
        AddBareButton("Use", entry, "sprites/ui/button_blue.svg", {0.5f, 0}, kButtonSize, spot);
    useButton.onClick.AddListener([use = std::move(use), number] { use(number); }, useHandler);
    AddCaption(RectOf(useButton), "shopUse", 52, Palette::kCream, {220, 74}, {0, 4}, Palette::kInk);
    useButton.gameObject().SetActive(false);

    // Wider than the buttons: the longest caption (Arabic) keeps a readable size clear of the
    // pill's check and its rounded end.
    Image& inUse = AddImage("Using", entry, "sprites/shop/using.svg", {0.5f, 0}, {296, 109}, spot);
    AddCaption(RectOf(inUse), "shopUsing", 44, Palette::kCream, {180, 70}, {40, 4}, Palette::kInk);
    inUse.gameObject().SetActive(false);

    AddImage("PriceIcon", entry, "", {0.5f, 0}, {64, 64}, {-72, kButtonY + 4}).raycastTarget =
        false;
    Text& price =
        AddLabel("Price", entry, "", 54, Palette::kCream, {0.5f, 0}, {150, 76}, {36, kButtonY + 4});
    price.bold = true;
    auto& outline = price.gameObject().AddComponent<Outline>();
    outline.effectColor = Palette::kInk;
    outline.effectDistance = {3, -3};

    AddPreview(entry, look, style.plate);
}

// A scroll view under the tabs with one entry per skin; returns the view.
template <class Shop>
RectTransform& AddList(const std::string& name, const std::string& contentName,
                       RectTransform& screen, const SkinShop& skins, const EntryStyle& style,
                       void (Shop::*use)(int), const std::string& useHandler, Shop*& shop) {
    Image& view = AddImage(name, screen, "", {0.5f, 0.5f}, {});
    // Draws nothing (the screen's cream shows through) but catches the wheel and drags in the gaps.
    view.color = {1, 1, 1, 0};
    RectTransform& viewRect = RectOf(view);
    viewRect.SetAnchorsStretch();
    viewRect.sizeDelta = {0, -(kViewTop + kViewBottom)};
    viewRect.SetAnchoredPosition({0, (kViewBottom - kViewTop) / 2});
    shop = &view.gameObject().AddComponent<Shop>();

    RectTransform& content = UI::Create(contentName, viewRect);
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    size_t count = skins.count();
    int rows = static_cast<int>((count + kColumns - 1) / kColumns);
    content.sizeDelta = {
        0, 2 * kListPadding + static_cast<float>(rows) * (style.height + kRowGap) - kRowGap};
    content.SetAnchoredPosition({0, 0});
    shop->content = &content.gameObject();
    content.gameObject().AddComponent<RtlMirror>();

    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.scrollSensitivity = 120;

    for (size_t i = 0; i < count; ++i)
        AddEntry(
            content, *shop, i, style, skins.look[i], skins.unlockWay[i],
            [target = shop, use](int entry) { (target->*use)(entry); }, useHandler);
    return viewRect;
}

}  // namespace

ShopLayout BuildShop(RectTransform& parent, const DataManager& data,
                     const std::vector<Canvas*>& covered) {
    ShopLayout screen;
    // Opaque over the whole screen: it hides the town and keeps taps off it.
    Image& backdrop = AddImage("shop", parent, "", {0.5f, 0.5f}, {});
    backdrop.color = Palette::kCream;
    RectTransform& rect = RectOf(backdrop);
    rect.SetAnchorsStretch();
    screen.shop = &backdrop.gameObject();

    RectTransform& awning =
        RectOf(AddImage("awning", rect, "sprites/shop/awning.svg", {0.5f, 1}, {1080, 380}));
    awning.SetAnchors({0, 1}, {1, 1});
    awning.sizeDelta = {0, 380};
    awning.SetAnchoredPosition({0, -190});
    AddImage("ribbon", rect, "sprites/ui/ribbon.svg", {0.5f, 1}, {700, 164}, {0, -95});
    Text& title = AddLabel("title", rect, "", 80, Palette::kCream, {0.5f, 1}, {480, 104}, {0, -79},
                           "shopTitle");
    title.gameObject().AddComponent<Outline>().effectColor = Palette::kCocoa;
    screen.close = &AddBareButton("ShopClose", rect, "sprites/ui/button_close.svg", {1, 1},
                                  {120, 120}, {-80, -82});
    screen.close->gameObject().AddComponent<RtlMirror>().what = RtlMirror::What::OwnPlace;

    screen.plateTab = &AddTab("ShopPlate", rect, "shopPlates", "plate", -215, screen.plateAfter,
                              screen.plateForward);
    screen.backgroundTab = &AddTab("ShopBackground", rect, "shopBackgrounds", "background", 215,
                                   screen.backgroundAfter, screen.backgroundForward);

    screen.plateScrollRect = &AddList("plateScrollRect", "plateContent", rect, data.plateShop,
                                      {"sprites/shop/entry_plate.svg", kPlateEntryHeight, true},
                                      &ShopPlate::UsePlate, "UsePlate", screen.plates)
                                  .gameObject();
    screen.backgroundScrollRect =
        &AddList("backgroundScrollRect", "backgroundContent", rect, data.backgroundShop,
                 {"sprites/shop/entry_background.svg", kBackgroundEntryHeight, false},
                 &ShopBackground::UseBackground, "UseBackground", screen.backgrounds)
             .gameObject();

    ShowShopTab(screen, true);
    screen.shop->SetActive(false);

    auto& cover = UI::Create("shopCover", parent).gameObject().AddComponent<ShopCover>();
    cover.screen = screen.shop;
    for (Canvas* canvas : covered) cover.covered.emplace_back(canvas);
    return screen;
}

void ShowShopTab(const ShopLayout& screen, bool plates) {
    screen.plateAfter->SetActive(plates);
    screen.plateForward->SetActive(!plates);
    screen.backgroundAfter->SetActive(!plates);
    screen.backgroundForward->SetActive(plates);
    screen.plateScrollRect->SetActive(plates);
    screen.backgroundScrollRect->SetActive(!plates);
}

}  // namespace bt
