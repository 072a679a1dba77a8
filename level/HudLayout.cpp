#include "level/HudLayout.h"

#include <string>

#include "level/GameBtnManager.h"
#include "level/LevelCoins.h"
#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/localization/RtlMirror.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollingText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/BesideDim.h"
#include "presentation/CountUp.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "presentation/Up.h"
#include "state/DataManager.h"
#include "state/TimeText.h"

namespace bt {

namespace {

using SceneKit::AddButton;
using SceneKit::AddImage;
using SceneKit::AddLabel;
using SceneKit::AddPanel;

constexpr Vec2 kBarSize{760, 48};
// Where each star of the bar sits: at the fraction of time left below which it goes.
constexpr float kStarAt[3]{0.04f, 0.3f, 0.65f};

RectTransform& RectOf(Component& c) {
    return *c.gameObject().GetComponent<RectTransform>();
}

constexpr Vec2 kClockAt{0.5f, 0.66f};  // in the top strip
constexpr Vec2 kClockSize{320, 100};

// The strip along the top: it spans the screen's width on every shape, its contents centred.
void StretchAlongTop(RectTransform& strip) {
    strip.SetAnchors({0, 1}, {1, 1});
    strip.sizeDelta = {0, 260};
    strip.SetAnchoredPosition({0, -130});
}

void BuildTopBar(RectTransform& root, UIManager& hud, int level) {
    hud.top = &AddImage("top", root, "", {0.5f, 1}, {1080, 260});
    RectTransform& bar = RectOf(*hud.top);
    StretchAlongTop(bar);
    // In Arabic the level number goes to the right and the settings button to the left; the time
    // bar and its stars move together, so each star still marks its share of the time.
    bar.gameObject().AddComponent<RtlMirror>();

    // Both above the header's rule, which the time bar hangs from.
    AddLabel("levelTitle", bar, "", 40, Palette::kCocoa, {0.1f, 0.83f}, {180, 52}, {}, "level");
    AddLabel("levelNum", bar, std::to_string(level), 64, Palette::kInk, {0.1f, 0.6f}, {180, 80});

    hud.time = &AddLabel("time", bar, MinutesSeconds(hud.TimeLimit()), 80, Palette::kInk, kClockAt,
                         kClockSize);
    hud.time->bold = true;
    hud.time->wrap = false;

    hud.progressBar0 = &AddImage("progressBar0", bar, "", {0.58f, 0.3f}, kBarSize);
    hud.progressBar1 = &AddImage("progressBar1", bar, "", {0.58f, 0.3f}, kBarSize);
    hud.progressBar1->type = Image::Type::Filled;
    hud.progress = hud.progressBar1;

    // Over the bar, not inside it, so the filling bar does not hide them.
    RectTransform& band = SceneKit::Place("starBand", bar, {0.58f, 0.3f}, kBarSize);
    for (int i = 0; i < 3; ++i) {
        Image& star = AddImage("stars" + std::to_string(i), band, "sprites/ui/star_on.svg",
                               {kStarAt[i], 0.5f}, {96, 96});
        hud.stars.push_back(&star.gameObject());
    }
}

// The town's time bonus, "+N" seconds under the clock, slides into it as the level opens. The
// level opens dimmed behind the easy-mode offer and the bonus crosses the time bar, so it has a
// strip of its own over the backdrop, laid over the top bar's clock.
void BuildTimeBonus(RectTransform& root) {
    RectTransform& strip = SceneKit::Place("timeBonusStrip", root, {0.5f, 1}, {1080, 260});
    StretchAlongTop(strip);
    RectTransform& clock = SceneKit::Place("clock", strip, kClockAt, kClockSize);
    Text& bonus =
        AddLabel("timeBonus", clock, "", 96, Palette::kMint, {0.5f, 0.5f}, {320, 130}, {0, -110});
    bonus.bold = true;
    auto& outline = bonus.gameObject().AddComponent<Outline>();
    outline.effectColor = Palette::kInk;
    outline.effectDistance = {4, -4};
    bonus.gameObject().AddComponent<Up>();
}

// A button whose caption leaves `iconSpace` free on its left. The caption is not named "text", so
// that a panel's own "text" stays the only one inside it.
Button& AddCaptioned(const std::string& name, RectTransform& parent, const std::string& captionKey,
                     Vec2 anchor, Vec2 size, float iconSpace = 0) {
    Image& face = AddImage(name, parent, "sprites/ui/button_green.svg", anchor, size);
    Button& button = face.gameObject().AddComponent<Button>();
    Text& caption = AddLabel("caption", RectOf(face), "", 60, Palette::kCream, {0.5f, 0.5f},
                             {size.x - 90 - iconSpace, size.y - 40},
                             {iconSpace > 0 ? iconSpace / 2 - 5 : 0, 0}, captionKey);
    caption.gameObject().AddComponent<Outline>().effectColor = Palette::kInk;
    return button;
}

// A rewarded-ad button: the ad badge on it and, last, the marker shown while no ad is ready.
// No ad is ready when the level opens, so the button starts disabled with its marker until the
// ad network reports one loaded. The marker covers the badge, in the room the caption leaves
// free, so in no language does it hide a word of the caption.
Button& AddAdButton(const std::string& name, RectTransform& parent, const std::string& captionKey,
                    Vec2 anchor, GameBtnManager& menus) {
    Vec2 size{560, 160};
    Vec2 badgeAnchor{0.12f, 0.5f};
    Vec2 badgeSize{100, 100};
    Button& button = AddCaptioned(name, parent, captionKey, anchor, size, 120);
    RectTransform& rect = RectOf(button);
    button.gameObject().AddComponent<RtlMirror>();
    AddImage("adBadge", rect, "sprites/ui/ad_badge.svg", badgeAnchor, badgeSize);
    Image& marker = AddImage("notReady", rect, "sprites/ui/not_ready.svg", badgeAnchor, badgeSize);
    marker.raycastTarget = false;
    button.interactable = false;
    menus.btn.push_back(&button);
    return button;
}

void AddInfo(RectTransform& panel, const std::string& key, Vec2 anchor, Vec2 size) {
    AddLabel("info", panel, "", 56, Palette::kCocoa, anchor, size, {}, key);
}

// The coins the level earned, counted up as its end panel opens.
void AddLevelCoins(RectTransform& panel, float y) {
    RectTransform& row = SceneKit::Place("coinsRow", panel, {0.5f, y}, {420, 100});
    row.gameObject().AddComponent<RtlMirror>();
    AddImage("coin", row, "sprites/ui/coin.svg", {0.2f, 0.5f}, {90, 90});
    Text& coins = AddLabel("levelCoins", row, "+0", 72, Palette::kCocoa, {0.62f, 0.5f}, {260, 96});
    coins.bold = true;
    coins.gameObject().AddComponent<CountUp>();
    coins.gameObject().AddComponent<LevelCoins>();
}

void BuildWin(RectTransform& root, GameBtnManager& menus) {
    RectTransform& win = AddPanel("win", root, "win", {900, 1000});
    menus.win = &win.gameObject();
    for (int i = 0; i < 3; ++i) {
        Vec2 offset{(i - 1) * 230.0f, i == 1 ? 60.0f : 20.0f};
        AddImage("starBack" + std::to_string(i), win, "sprites/ui/star_off.svg", {0.5f, 0.62f},
                 {200, 200}, offset);
        Image& star = AddImage("starImg" + std::to_string(i), win, "sprites/ui/star_on.svg",
                               {0.5f, 0.62f}, {200, 200}, offset);
        star.transform().SetLocalScale({0, 0, 0});
        menus.starImg.push_back(&star);
    }
    AddLevelCoins(win, 0.46f);
    AddButton("Continue", win, "sprites/ui/button_green.svg", "continue", {0.5f, 0.3f}, {420, 150},
              [&menus] { menus.Continue(); });
    AddButton("Home", win, "sprites/ui/button_blue.svg", "home", {0.5f, 0.13f}, {420, 150},
              [&menus] { menus.Home(); });
}

void BuildLose(RectTransform& root, GameBtnManager& menus) {
    RectTransform& lose = AddPanel("lose", root, "lose", {900, 1000});
    menus.lose = &lose.gameObject();
    AddImage("star", lose, "sprites/ui/star_off.svg", {0.5f, 0.68f}, {220, 220});
    AddLevelCoins(lose, 0.49f);
    AddButton("Again", lose, "sprites/ui/button_orange.svg", "again", {0.5f, 0.32f}, {420, 150},
              [&menus] { menus.Again(); });
    AddButton("Home", lose, "sprites/ui/button_blue.svg", "home", {0.5f, 0.14f}, {420, 150},
              [&menus] { menus.Home(); });
}

void BuildAddPower(RectTransform& root, GameBtnManager& menus) {
    RectTransform& addPower = AddPanel("addPower", root, "addPower", {900, 900});
    menus.addPower = &addPower.gameObject();
    AddImage("energy", addPower, "sprites/ui/energy.svg", {0.5f, 0.64f}, {220, 220});
    AddInfo(addPower, "addPowerText", {0.5f, 0.42f}, {760, 160});
    AddAdButton("AddPower", addPower, "addPowerAd", {0.5f, 0.2f}, menus)
        .onClick.AddListener([&menus] { menus.AddPower(); }, "AddPower");
    AddButton("AddPowerClose", addPower, "sprites/ui/button_close.svg", "", {0.92f, 0.95f},
              {110, 110}, [&menus] { menus.AddPowerClose(); })
        .gameObject()
        .AddComponent<RtlMirror>()
        .what = RtlMirror::What::OwnPlace;
}

void BuildEasy(RectTransform& root, GameBtnManager& menus, const std::string& plateLook) {
    RectTransform& easy = AddPanel("easy", root, "easy", {900, 900});
    menus.easy = &easy.gameObject();
    AddImage("plateLook", easy, plateLook, {0.5f, 0.66f}, {480, 78});
    AddInfo(easy, "easyText", {0.5f, 0.45f}, {760, 180});
    AddAdButton("Easy", easy, "easyAd", {0.5f, 0.2f}, menus)
        .onClick.AddListener([&menus] { menus.Easy(); }, "Easy");
    AddButton("EasyClose", easy, "sprites/ui/button_close.svg", "", {0.92f, 0.95f}, {110, 110},
              [&menus] { menus.EasyClose(); })
        .gameObject()
        .AddComponent<RtlMirror>()
        .what = RtlMirror::What::OwnPlace;
}

void BuildExplanation(RectTransform& root, GameBtnManager& menus, UIManager& hud) {
    RectTransform& explanation = AddPanel("explanation", root, "explanation", {900, 1360});
    menus.explanation = &explanation.gameObject();
    // The ball picture keeps its own size, so its frame scales it up to read on a phone.
    RectTransform& frame = SceneKit::Place("imgFrame", explanation, {0.5f, 0.78f}, {120, 120});
    frame.transform().SetLocalScale({2, 2, 1});
    hud.img = &AddImage("img", frame, "", {0.5f, 0.5f}, {96, 96});
    // The longest explanations (the flame ball's) run to many lines: they scroll at a size that
    // reads on a phone rather than shrink until they fit.
    auto& view = SceneKit::Place("textView", explanation, {0.5f, 0.42f}, {740, 640})
                     .gameObject()
                     .AddComponent<ScrollRect>();
    Text& text = ScrollingText::Create("text", view, 36);
    text.color = Palette::kCocoa;
    hud.text = &text;
    AddCaptioned("ExplanationClose", explanation, "ok", {0.5f, 0.1f}, {420, 150})
        .onClick.AddListener([&menus] { menus.ExplanationClose(); }, "ExplanationClose");
}

}  // namespace

HudLayout BuildHud(const DataManager& data, UIManager& hud, GameObject& plate,
                   GameBtnManager& menus) {
    hud.plate = plate.GetComponent<SpriteRenderer>();
    menus.plate = &plate;
    menus.bc = plate.GetComponent<BoxCollider2D>();

    hud.background = &SceneKit::AddBackground("background", "backgroundImage", "");

    Canvas& front = UI::CreateCanvas("Canvas", false, 1);
    RectTransform& root = RectOf(front);
    BuildTopBar(root, hud, data.ReadLevelData());

    Image& panel = AddImage("panel", root, "", {0.5f, 0.5f}, {1080, 1920});
    RectOf(panel).SetAnchorsStretch();
    panel.color = {0, 0, 0, 0};
    panel.gameObject().SetActive(false);
    menus.panel = &panel;
    hud.background->gameObject().parent()->AddComponent<BesideDim>().dim = &panel;
    BuildTimeBonus(root);

    BuildWin(root, menus);
    BuildLose(root, menus);
    BuildEasy(root, menus, hud.plate->sprite);
    BuildAddPower(root, menus);
    // Last, so an introduction level's help shows above the easy-mode offer it opens with.
    BuildExplanation(root, menus, hud);
    return {root, RectOf(*hud.top)};
}

}  // namespace bt
