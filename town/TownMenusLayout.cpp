/*
 * Builds the town's top bar, side buttons, panels and shop under a given root, and stores pointers
 * to what it makes in MainBtnManager, whose methods the buttons call. The handlers hold `menus` by
 * reference, so it has to outlive the buttons. BuildTopBar comes before PlaceShop, because the
 * shop's balances copy the pointers to the coin and star labels that the top bar creates.
 */
#include "town/TownMenusLayout.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/localization/RtlMirror.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "presentation/SettingsLayout.h"
#include "presentation/SettingsPanel.h"
#include "town/BalanceCounter.h"
#include "town/MainBtnManager.h"
#include "town/PropUnlockLayout.h"
#include "town/ShopLayout.h"
#include "town/SignInLayout.h"
#include "town/TextEcho.h"
#include "town/TownKit.h"

namespace bt {

namespace {
using SceneKit::AddImage;
using SceneKit::AddLabel;
using TownKit::RectOf;

// A balance on the top bar: its pill, its icon (where the fly-in lands) and its counter.
Text& Counter(RectTransform& bar, const std::string& name, const std::string& icon, float x,
              GameObject*& landing) {
    Image& pill = AddImage(name + "Pill", bar, "sprites/town/counter.svg", {x, 0.5f}, {300, 104});
    RectTransform& rect = RectOf(pill.gameObject());
    pill.gameObject().AddComponent<RtlMirror>();
    // The icon's centre is 30 units in from the pill's left end, so at 100 wide it hangs 20 units
    // outside and ends at 80. The label, centred at 150 + 35 = 185 and 170 wide, starts at 100.
    landing = &AddImage(name + "Icon", rect, icon, {0, 0.5f}, {100, 100}, {30, 2}).gameObject();
    // Clear of the icon at the pill's left end.
    Text& label = AddLabel(name, rect, "", 56, Palette::kCocoa, {0.5f, 0.5f}, {170, 84}, {35, 0});
    label.bold = true;
    return label;
}

// A counter on the top bar, which follows the wallet.
Text* WalletCounter(RectTransform& bar, const std::string& name, const std::string& icon, float x,
                    Balance balance, GameObject*& landing) {
    // Kept apart from Counter so that the shop can use the same pill without a BalanceCounter on
    // it.
    Text& label = Counter(bar, name, icon, x, landing);
    label.gameObject().AddComponent<BalanceCounter>().balance = balance;
    return &label;
}

// A round button of the town with its picture and a caption under it, the two in one spot so
// the caption has room of its own below the picture.
void IconButton(const std::string& name, RectTransform& parent, const std::string& icon,
                const std::string& captionKey, Vec2 anchor, Vec2 offset,
                std::function<void()> handler) {
    constexpr Vec2 kSpot{210, 220};
    // `offset` is where the picture's centre ends up, not the spot's. With a y of -330 the spot is
    // centred at -330 - (110 - 85) = -355 and its top is at -245; the picture, 85 below that top,
    // is back at -330.
    RectTransform& spot =
        SceneKit::Place(name + "Spot", parent, anchor, kSpot, offset - Vec2{0, kSpot.y / 2 - 85});
    SceneKit::AddButton(name, spot, icon, "", {0.5f, 1}, {170, 170}, std::move(handler), {0, -85});
    Text& caption = AddLabel("caption", spot, "", 40, Palette::kCream, {0.5f, 0}, {kSpot.x, 56},
                             {0, 28}, captionKey);
    caption.gameObject().AddComponent<Outline>().effectColor = Palette::kCocoa;
}

void Info(RectTransform& panel, const std::string& key, Vec2 anchor) {
    AddLabel("info", panel, "", 54, Palette::kCocoa, anchor, {760, 170}, {}, key);
}

}  // namespace

RectTransform& BuildTopBar(RectTransform& root, MainBtnManager& menus) {
    // On the 1080-unit bar the anchors 0.19, 0.5 and 0.81 put the pill centres near 205, 540 and
    // 875. At 300 units wide each, the pills stay about 35 apart.
    RectTransform& bar = SceneKit::Place("topBar", root, {0.5f, 1}, {1080, 150}, {0, -100});
    bar.gameObject().AddComponent<RtlMirror>();
    menus.coinNum =
        WalletCounter(bar, "coinNum", "sprites/ui/coin.svg", 0.19f, Balance::Coin, menus.cashText);
    menus.starNum = WalletCounter(bar, "starNum", "sprites/ui/gem_star.svg", 0.5f, Balance::Star,
                                  menus.starText);
    menus.powerNum = WalletCounter(bar, "powerNum", "sprites/ui/energy.svg", 0.81f, Balance::Power,
                                   menus.powerText);
    // The label's parent is the pill made in Counter, so the add button hangs on the coin pill and
    // coinNum has to be set by this point.
    SceneKit::AddButton("AddCoinOpen", RectOf(*menus.coinNum->gameObject().parent()),
                        "sprites/town/plus.svg", "", {1, 0.5f}, {84, 84},
                        [&menus] { menus.AddCoinOpen(); }, {-34, 0});
    // The coins leave the pill's right end to the add button.
    RectTransform& coins = RectOf(menus.coinNum->gameObject());
    // Centred at 150 + 5 = 155 and 140 wide, the label now runs from 85 to 225, which is about
    // where the add button begins: 300 - 34 - 42 = 224.
    coins.SetSize(140, 84);
    coins.SetAnchoredPosition({5, 0});
    return bar;
}

void BuildSideButtons(RectTransform& root, MainBtnManager& menus) {
    // In from the edges far enough that a caption never reaches the screen's edge.
    IconButton("SignOpen", root, "sprites/town/sign.svg", "signIn", {0, 1}, {125, -330},
               [&menus] { menus.SignOpen(); });
    // The 230-unit step between the two rows leaves 10 units between spots 220 high: the upper one
    // ends at -465 and this one starts at -475. The right-hand column uses the same heights.
    IconButton("PropOpen", root, "sprites/town/gallery.svg", "gallery", {0, 1}, {125, -560},
               [&menus] { menus.PropOpen(); });
    IconButton("ShopOpen", root, "sprites/town/shop.svg", "shop", {1, 1}, {-125, -330},
               [&menus] { menus.ShopOpen(); });
    IconButton("Set", root, "sprites/town/settings.svg", "settings", {1, 1}, {-125, -560},
               [&menus] { menus.Set(); });
}

void BuildAddCoin(RectTransform& root, MainBtnManager& menus) {
    RectTransform& addCoin = TownKit::TitledCard("addCoin", root, "addCoin", {900, 900});
    menus.addCoin = &addCoin.gameObject();
    AddImage("coins", addCoin, "sprites/town/coin_pile.svg", {0.5f, 0.63f}, {300, 240});
    Info(addCoin, "addCoinText", {0.5f, 0.41f});
    // AdButton uses this name for both the object and its listener, and adds the button to
    // menus.btn in its disabled state.
    TownKit::AdButton("AddCoin", addCoin, "addCoinAd", {0.5f, 0.2f}, menus,
                      [&menus] { menus.AddCoin(); });
    TownKit::CloseButton("AddCoinClose", addCoin, [&menus] { menus.AddCoinClose(); });
}

void BuildAddPower(RectTransform& root, MainBtnManager& menus) {
    RectTransform& addPower = TownKit::TitledCard("addPower", root, "addPower", {900, 900});
    menus.addPower = &addPower.gameObject();
    AddImage("energy", addPower, "sprites/ui/energy.svg", {0.5f, 0.63f}, {220, 220});
    Info(addPower, "addPowerText", {0.5f, 0.41f});
    TownKit::AdButton("AddPower", addPower, "addPowerAd", {0.5f, 0.2f}, menus,
                      [&menus] { menus.AddPower(); });
    TownKit::CloseButton("AddPowerClose", addPower, [&menus] { menus.AddPowerClose(); });
}

void BuildSign(RectTransform& root, const DataManager& data, MainBtnManager& menus) {
    // `landing` is a reference to the pointer inside `menus`, so each fly-in reads the landing
    // icon as it stands at that moment. Taking it by value would leave the inner lambda referring
    // to a parameter that is gone once `counter` returns. `icon` is copied instead, so the image
    // templates must be filled in before this runs.
    auto counter = [&menus](const std::string& icon, GameObject* const& landing) {
        return SignIn::Counter{[&menus, icon, &landing] { menus.CashFlyAni(icon, landing); }};
    };
    // The values are matched by position: coins, stars, energy, then open and close. Swapping two
    // counters would still compile but send a reward's fly-in to the wrong icon.
    SignInLayout panel =
        BuildSignInPanel(root, data,
                         {counter(menus.cashImgTemplate, menus.cashText),
                          counter(menus.starImgTemplate, menus.starText),
                          counter(menus.powerImgTemplate, menus.powerText),
                          [&menus] { menus.SignOpen(); }, [&menus] { menus.SignClose(); }});
    // The layout struct is local to this function; the panel it refers to lives on in the scene,
    // so its address can be kept.
    menus.sign = &panel.sign.gameObject();
    menus.signDayNum = panel.signDayNum;
}

void BuildGallery(RectTransform& root, MainBtnManager& menus) {
    PropUnlockLayout gallery = BuildPropPanel(root, [&menus] { menus.PropClose(); });
    // The layout's members are references, so these are addresses of the scene's objects and not
    // of the local `gallery`.
    menus.propPanel = &gallery.propPanel;
    menus.openProp = &gallery.openProp;
    menus.propSr = &gallery.propSr;
}

void BuildSettings(RectTransform& root, MainBtnManager& menus) {
    menus.set = &BuildSettingsPanel(
                     root, [&menus] { menus.SetClose(); }, true)
                     .gameObject();
}

void PlaceShop(RectTransform& root, const DataManager& data, MainBtnManager& menus,
               Canvas& covered) {
    ShopLayout screen = BuildShop(root, data, {&covered});
    // The shop covers the town's counters: the coins and stars it sells for stay in sight along
    // its bottom, above the banner.
    RectTransform& balances =
        SceneKit::Place("shopBalances", RectOf(*screen.shop), {0.5f, 0}, {680, 120}, {0, 180});
    balances.gameObject().AddComponent<RtlMirror>();
    // Counter has to report an icon, but nothing flies to the shop's pills, so both calls write to
    // this throwaway pointer. Passing menus.cashText or menus.starText here would redirect the
    // town's fly-ins.
    GameObject* icon = nullptr;
    // These labels get their text from TextEcho alone, so they also follow the steps of a count-up
    // running on the town's counter.
    Counter(balances, "shopCoins", "sprites/ui/coin.svg", 0.25f, icon)
        .gameObject()
        .AddComponent<TextEcho>()
        .source = menus.coinNum;
    Counter(balances, "shopStars", "sprites/ui/gem_star.svg", 0.75f, icon)
        .gameObject()
        .AddComponent<TextEcho>()
        .source = menus.starNum;
    menus.shopScreen = screen;
    // BuildShop is not given `menus`, so the town's handlers are attached to its tabs and close
    // button here.
    screen.plateTab->onClick.AddListener([&menus] { menus.ShopPlate(); }, "ShopPlate");
    screen.backgroundTab->onClick.AddListener([&menus] { menus.ShopBackground(); },
                                              "ShopBackground");
    screen.close->onClick.AddListener([&menus] { menus.ShopClose(); }, "ShopClose");
}

}  // namespace bt
