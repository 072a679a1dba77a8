/*
 * Lays out two town cards in code, one for building and one for upgrading, and hands their
 * changing parts to the objects that run them. The card's own object goes into MainBtnManager,
 * while titles, pictures, prices, values and action buttons are stored as pointers in
 * Construction. Control comes back through the button handlers, which call that same Construction.
 * Each builder therefore needs menus.construction set before it runs, and the Construction must
 * outlive the buttons.
 */
#include "town/TownPanelsLayout.h"

#include "platform/core/GameObject.h"
#include "platform/localization/RtlMirror.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "town/Construction.h"
#include "town/MainBtnManager.h"
#include "town/TownKit.h"

namespace bt {

namespace {
using SceneKit::AddImage;
using SceneKit::AddLabel;
using TownKit::RectOf;

constexpr const char* kStarIcon = "sprites/ui/gem_star.svg";
constexpr const char* kCoinIcon = "sprites/ui/coin.svg";

// The building's title: its banner, and its name beside the banner's emblem.
Image& Title(RectTransform& panel, const char* name, Text*& label) {
    Image& title = AddImage(name, panel, "", {0.5f, 1}, {680, 170}, {0, -70});
    // Clear of the emblem at the banner's left end.
    label = &AddLabel("name", RectOf(title.gameObject()), "", 72, Palette::kCream, {0.5f, 0.6f},
                      {360, 100}, {80, 0});
    label->bold = true;
    label->gameObject().AddComponent<Outline>().effectColor = Palette::kCocoa;
    return title;
}

// Before and after of one upgraded value: old, arrow, new.
void Change(RectTransform& panel, const char* row, float y, Text*& before, Text*& after,
            const char* beforeName, const char* afterName) {
    // The y argument is a fraction of the panel's height, not an offset. On the 1240-high upgrade
    // card, rows at 0.55 and 0.47 lie about 99 units apart, so bands 90 high keep a gap of about
    // 9.
    RectTransform& band = SceneKit::Place(row, panel, {0.5f, y}, {760, 90});
    band.gameObject().AddComponent<RtlMirror>();
    AddImage(std::string(row) + "Back", band, "sprites/town/row.svg", {0.5f, 0.5f}, {760, 90});
    // Both labels are returned through references to pointers, so the caller's own fields are
    // filled in directly.
    before = &AddLabel(beforeName, band, "", 52, Palette::kCocoa, {0.25f, 0.5f}, {340, 76});
    // The arrow has a mirror of its own, set to Direction, while the band keeps the component's
    // default mode.
    AddImage("arrow", band, "sprites/town/arrow.svg", {0.53f, 0.5f}, {70, 56})
        .gameObject()
        .AddComponent<RtlMirror>()
        .what = RtlMirror::What::Direction;
    after = &AddLabel(afterName, band, "", 52, Palette::kMint, {0.8f, 0.5f}, {260, 76});
    after->bold = true;
}

// Here y is an offset in units from the panel's centre, so it depends on the card's height. With a
// centred pivot, -370 on the 1040-high card and -470 on the 1240-high one both leave 70 units
// below the button.
Button& ActionButton(const std::string& name, RectTransform& panel, const char* captionKey, float y,
                     std::function<void()> handler) {
    // Centre-anchored, so the tutorial's pointer can reach it through its local position.
    return SceneKit::AddButton(name, panel, "sprites/ui/button_green.svg", captionKey, {0.5f, 0.5f},
                               {460, 160}, std::move(handler), {0, y});
}
}  // namespace

void BuildBuildPanel(RectTransform& root, MainBtnManager& menus) {
    // The pointer is dereferenced without a check, so a null construction must not reach this
    // point.
    Construction& works = *menus.construction;
    RectTransform& panel = TownKit::Card("buildPanel", root, {900, 1040});
    menus.buildPanel = &panel.gameObject();
    works.buildTitle = &Title(panel, "buildTitle", works.buildName);
    works.buildImg = &AddImage("buildImg", panel, "", {0.5f, 0.6f}, {420, 420});
    AddLabel("buildCost", panel, "", 44, Palette::kCocoa, {0.5f, 0.37f}, {700, 60}, {},
             "buildCost");
    // The two slots must exist before gou2[0] and gou2[1] are passed on below, since indexing does
    // not grow the container. Slot 0 goes with the star price and slot 1 with the coin price.
    works.gou2.resize(2);
    works.starBuildNumber = &TownKit::PriceChip("starBuildNumber", panel, kStarIcon,
                                                {0.285f, 0.28f}, works.gou2[0], "gou20");
    works.coinBuildNumber = &TownKit::PriceChip("coinBuildNumber", panel, kCoinIcon,
                                                {0.715f, 0.28f}, works.gou2[1], "gou21");
    // The lambda captures a reference to the Construction itself, not to a local copy, so it stays
    // valid after this function returns for as long as that object lives.
    works.buildBtn =
        &ActionButton("buildBtn", panel, "build", -370, [&works] { works.Building(); });
    TownKit::CloseButton("BuildClose", panel, [&works] { works.BuildClose(); });
}

void BuildUpgradePanel(RectTransform& root, MainBtnManager& menus) {
    Construction& works = *menus.construction;
    RectTransform& panel = TownKit::Card("upgrade", root, {900, 1240});
    menus.upgrade = &panel.gameObject();
    works.upgradeTitle = &Title(panel, "upgradeTitle", works.upgradeName);
    works.upgradeImg = &AddImage("upgradeImg", panel, "", {0.5f, 0.73f}, {320, 320});
    Change(panel, "gradeRow", 0.55f, works.gradeOld, works.gradeNew, "gradeOld", "gradeNew");
    Change(panel, "incomeRow", 0.47f, works.incomeOld, works.incomeNew, "incomeOld", "incomeNew");

    // Built by hand because it holds a clock, a caption and a single value, where Change makes an
    // old and new pair. Its 0.39 continues the 0.08 step of the rows above.
    RectTransform& bonus = SceneKit::Place("bonusRow", panel, {0.5f, 0.39f}, {760, 90});
    bonus.gameObject().AddComponent<RtlMirror>();
    AddImage("bonusBack", bonus, "sprites/town/row.svg", {0.5f, 0.5f}, {760, 90});
    AddImage("clock", bonus, "sprites/town/clock.svg", {0.08f, 0.5f}, {70, 70});
    AddLabel("levelTime", bonus, "", 44, Palette::kCocoa, {0.42f, 0.5f}, {420, 70}, {},
             "levelTime");
    works.gameTime = &AddLabel("gameTime", bonus, "", 52, Palette::kMint, {0.82f, 0.5f}, {220, 76});
    works.gameTime->bold = true;

    // This panel uses gou1 and the build panel gou2, so the two sets of price slots stay separate.
    // As there, the resize has to come before the indexing.
    works.gou1.resize(2);
    works.starNumber = &TownKit::PriceChip("starNumber", panel, kStarIcon, {0.285f, 0.27f},
                                           works.gou1[0], "gou10");
    works.coinNumber = &TownKit::PriceChip("coinNumber", panel, kCoinIcon, {0.715f, 0.27f},
                                           works.gou1[1], "gou11");
    works.levelUp =
        &ActionButton("levelUp", panel, "upgradeAction", -470, [&works] { works.Upgrade(); });
    TownKit::CloseButton("UpgradeClose", panel, [&works] { works.UpgradeClose(); });
}

}  // namespace bt
