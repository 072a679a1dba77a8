/*
 * Builds the skin shop as one tree of UI objects and returns pointers to the parts that are
 * switched or bound later. BuildShop makes the board, then the two tabs, then a scroll list for
 * each; AddList puts a shop component on its view and calls AddEntry once per skin in the data's
 * tables, so taps on an entry's Unlock and Use buttons go to that component. The tab and close
 * buttons get no listener here. ShowShopTab works only through the stored pointers, so it has to
 * run after both tabs and both lists exist.
 */
#include "town/ShopScreen.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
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
#include "town/ShopPlate.h"

namespace bt {

namespace {

using SceneKit::AddImage;
using SceneKit::AddLabel;
using SceneKit::Place;

constexpr Vec2 kBoardSize{1000, 1700};
constexpr Vec2 kViewSize{900, 1300};
constexpr float kViewTop = 330;  // below the tabs, from the board's top edge
constexpr int kColumns = 3;
// Three columns must fit the view: 3 * 280 plus two gaps of 20 (step 300 less width 280) is 880 of
// the 900 units. Widening an entry or the step soon runs past the view's sides.
constexpr float kEntryWidth = 280;
constexpr float kColumnStep = 300;
constexpr float kRowGap = 24;
constexpr float kListPadding = 20;
// Entry heights keep their card art's proportions.
constexpr float kPlateEntryHeight = 308;
constexpr float kBackgroundEntryHeight = 523;
// The buttons and the price share one spot along an entry's bottom.
constexpr Vec2 kButtonSize{240, 96};
// Height of the buttons' middle above the entry's bottom edge: with a height of 96 they cover 18
// to 114, and the preview has to end above that.
constexpr float kButtonY = 66;
// Compared with a skin's unlockWay, so it must agree with the values in the skin tables.
constexpr int kByAds = 0;

// The component lookup is not checked, so pass only components whose object has a RectTransform.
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
Button& AddTab(const std::string& name, RectTransform& board, const std::string& key,
               const std::string& looks, float x, GameObject*& after, GameObject*& forward) {
    // The button and its tap area sit on this parent object, not on the looks, so swapping the
    // looks leaves the button working. At x of -215 and 215 the two 420-wide tabs stay 10 units
    // apart.
    Image& hit = AddImage(name, board, "", {0.5f, 1}, {420, 130}, {x, -240});
    hit.color = {1, 1, 1, 0};  // catches taps, draws nothing: the looks below draw the tab
    RectTransform& rect = RectOf(hit);
    // The names deduce to plain char pointers, hence the std::string in the comparison below: it
    // compares the text, not addresses.
    for (auto [look, sprite] : {std::pair{"After", "sprites/shop/tab_on.svg"},
                                std::pair{"Forward", "sprites/shop/tab_off.svg"}}) {
        Image& image = AddImage(looks + look, rect, sprite, {0.5f, 0.5f}, {420, 130});
        image.raycastTarget = false;
        (std::string(look) == "After" ? after : forward) = &image.gameObject();
    }
    // A child of the tab rather than of one look, so a single caption serves both states.
    AddCaption(rect, key, 56, Palette::kCocoa, {360, 90}, {0, 6}, Palette::kCream);
    return hit.gameObject().AddComponent<Button>();
}

// The shown skin above an entry's buttons: a paddle on a bit of sky, or the background itself.
void AddPreview(RectTransform& entry, const std::string& look, bool plate) {
    // Both previews clear the buttons. The stage ends 167 below the top of a 308-high entry whose
    // buttons begin at 194; the background's picture ends at 388 in a 523-high entry whose buttons
    // begin at 409.
    if (plate) {
        Image& stage =
            AddImage("preview", entry, "sprites/shop/stage.svg", {0.5f, 1}, {246, 142}, {0, -96});
        stage.raycastTarget = false;
        AddImage("look", RectOf(stage), look, {0.5f, 0}, {222, 36}, {0, 34}).raycastTarget = false;
        return;
    }
    AddImage("preview", entry, look, {0.5f, 1}, {208, 370}, {0, -203}).raycastTarget = false;
}

struct EntryStyle {
    const char* card;
    float height;
    bool plate;
};

// Entry `index` of a list: its five children in the order the shop reads them, then the preview.
void AddEntry(RectTransform& content, ShopSkins& shop, size_t index, const EntryStyle& style,
              const std::string& look, int unlockWay, std::function<void()> use,
              const std::string& useHandler) {
    int row = static_cast<int>(index) / kColumns;
    int column = static_cast<int>(index) % kColumns;
    // Measured from the content's top middle to the entry's middle. For index 4 in the paddle
    // list, row 1 and column 1 give x = 0 and y = -(20 + 332 + 154) = -506.
    Vec2 at{
        static_cast<float>(column - 1) * kColumnStep,
        -(kListPadding + static_cast<float>(row) * (style.height + kRowGap) + style.height / 2)};
    // Entries are named from "1" although the index starts at 0.
    Image& card = AddImage(std::to_string(index + 1), content, style.card, {0.5f, 1},
                           {kEntryWidth, style.height}, at);
    RectTransform& entry = RectOf(card);
    Vec2 spot{0, kButtonY};

    Button& unlock =
        AddBareButton("Unlock", entry, "sprites/ui/button_green.svg", {0.5f, 0}, kButtonSize, spot);
    // Captures the shop component itself by reference, so that component must live as long as the
    // listener; it sits on the view above this entry.
    unlock.onClick.AddListener([&shop] { shop.UnlockBtnOnclick(); }, "UnlockBtnOnclick");
    if (unlockWay == kByAds) {
        // No ad is ready as the town opens; the ad network's answer makes the button ready.
        Image& marker = AddImage("notReady", RectOf(unlock), "sprites/ui/not_ready.svg", {1, 1},
                                 {56, 56}, {-10, -6});
        marker.raycastTarget = false;
        unlock.interactable = false;
        // Holds ad entries only, in list order, so a position in btn is not an entry index: if
        // only the second and third skins are paid with ads, btn[0] belongs to the second.
        shop.btn.push_back(&unlock);
    }

    Button& useButton =
        AddBareButton("Use", entry, "sprites/ui/button_blue.svg", {0.5f, 0}, kButtonSize, spot);
    useButton.onClick.AddListener(std::move(use), useHandler);
    AddCaption(RectOf(useButton), "shopUse", 50, Palette::kCream, {200, 70}, {0, 4}, Palette::kInk);
    // Use and Using start hidden, so a new entry shows Unlock with the price over it until the
    // shop changes its state.
    useButton.gameObject().SetActive(false);

    Image& inUse = AddImage("Using", entry, "sprites/shop/using.svg", {0.5f, 0}, {240, 100}, spot);
    AddCaption(RectOf(inUse), "shopUsing", 40, Palette::kCream, {150, 70}, {36, 4}, Palette::kInk);
    inUse.gameObject().SetActive(false);

    // Lets taps on the icon through to the Unlock button it overlaps.
    AddImage("PriceIcon", entry, "", {0.5f, 0}, {64, 64}, {-64, kButtonY + 4}).raycastTarget =
        false;
    Text& price =
        AddLabel("Price", entry, "", 52, Palette::kCream, {0.5f, 0}, {130, 76}, {34, kButtonY + 4});
    price.bold = true;
    auto& outline = price.gameObject().AddComponent<Outline>();
    outline.effectColor = Palette::kInk;
    outline.effectDistance = {3, -3};

    AddPreview(entry, look, style.plate);
}

// A scroll view under the tabs with one entry per skin; returns the view.
template <class Shop>
RectTransform& AddList(const std::string& name, const std::string& contentName,
                       RectTransform& board, const SkinShop& skins, const EntryStyle& style,
                       void (Shop::*use)(), const std::string& useHandler, Shop*& shop) {
    Image& view = AddImage(name, board, "", {0.5f, 1}, kViewSize, {0, -kViewTop - kViewSize.y / 2});
    // Also what the wheel and a drag in the gaps between entries land on.
    view.color = Palette::kGold;
    view.color.a = 0.16f;
    RectTransform& viewRect = RectOf(view);
    // Set before the entries are made, because their listeners need it. Being on the view, the
    // component goes inactive with its list when the other tab is shown.
    shop = &view.gameObject().AddComponent<Shop>();

    RectTransform& content = UI::Create(contentName, viewRect);
    // Stretched across the view's width and hung from its top edge, so a taller content grows
    // downwards and the first row starts in sight.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    size_t count = skins.count();
    // Rounds up so a part-filled last row still counts: 7 skins give 9 / 3 = 3 rows. For paddles
    // the height is then 40 + 3 * 332 - 24 = 1012, the last row having no gap under it.
    int rows = static_cast<int>((count + kColumns - 1) / kColumns);
    content.sizeDelta = {
        0, 2 * kListPadding + static_cast<float>(rows) * (style.height + kRowGap) - kRowGap};
    content.SetAnchoredPosition({0, 0});
    shop->content = &content.gameObject();

    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.scrollSensitivity = 120;

    // Both look and unlockWay must hold at least count() items. The use listener copies the shop
    // pointer, since `shop` refers to a field of BuildShop's local result.
    for (size_t i = 0; i < count; ++i)
        AddEntry(
            content, *shop, i, style, skins.look[i], skins.unlockWay[i],
            [target = shop, use] { (target->*use)(); }, useHandler);
    return viewRect;
}

}  // namespace

ShopScreen BuildShop(RectTransform& parent, const DataManager& data) {
    ShopScreen screen;
    Image& dim = AddImage("shop", parent, "", {0.5f, 0.5f}, {1080, 1920});
    RectOf(dim).SetAnchorsStretch();
    dim.color = Palette::kInk;
    dim.color.a = 0.55f;  // and it keeps taps off the town behind
    // Everything else hangs under this object, so switching it alone shows or hides the whole
    // shop.
    screen.shop = &dim.gameObject();

    Image& boardImage = AddImage("board", RectOf(dim), "sprites/shop/board.svg", {0.5f, 0.5f},
                                 kBoardSize, {0, -40});
    RectTransform& board = RectOf(boardImage);
    // Centred 10 below the board's top edge and 164 high, the ribbon rises 72 above the board.
    AddImage("ribbon", board, "sprites/ui/ribbon.svg", {0.5f, 1}, {700, 164}, {0, -10});
    Text& title = AddLabel("title", board, "", 80, Palette::kCream, {0.5f, 1}, {480, 110}, {0, -2},
                           "shopTitle");
    title.gameObject().AddComponent<Outline>().effectColor = Palette::kCocoa;
    screen.close = &AddBareButton("ShopClose", board, "sprites/ui/button_close.svg", {1, 1},
                                  {120, 120}, {-40, -100});

    screen.plateTab = &AddTab("ShopPlate", board, "shopPlates", "plate", -215, screen.plateAfter,
                              screen.plateForward);
    screen.backgroundTab = &AddTab("ShopBackground", board, "shopBackgrounds", "background", 215,
                                   screen.backgroundAfter, screen.backgroundForward);

    screen.plateScrollRect = &AddList("plateScrollRect", "plateContent", board, data.plateShop,
                                      {"sprites/shop/entry_plate.svg", kPlateEntryHeight, true},
                                      &ShopPlate::UsePlate, "UsePlate", screen.plates)
                                  .gameObject();
    screen.backgroundScrollRect =
        &AddList("backgroundScrollRect", "backgroundContent", board, data.backgroundShop,
                 {"sprites/shop/entry_background.svg", kBackgroundEntryHeight, false},
                 &ShopBackground::UseBackground, "UseBackground", screen.backgrounds)
             .gameObject();

    // Comes after both lists, as all six objects it switches must exist by now.
    ShowShopTab(screen, true);
    screen.shop->SetActive(false);
    return screen;
}

// Sets each state outright rather than flipping it, so repeating a call with the same tab changes
// nothing. None of the pointers is checked for null.
void ShowShopTab(const ShopScreen& screen, bool plates) {
    screen.plateAfter->SetActive(plates);
    screen.plateForward->SetActive(!plates);
    screen.backgroundAfter->SetActive(!plates);
    screen.backgroundForward->SetActive(plates);
    screen.plateScrollRect->SetActive(plates);
    screen.backgroundScrollRect->SetActive(!plates);
}

}  // namespace bt
