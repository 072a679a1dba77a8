#include "town/MainScene.h"

#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/BesideDim.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "startup/SceneServices.h"
#include "town/Construction.h"
#include "town/IncomeLayout.h"
#include "town/MainBtnManager.h"
#include "town/TownBalances.h"
#include "town/TownBuildingsLayout.h"
#include "town/TownMenusLayout.h"
#include "town/TownPanelsLayout.h"

namespace bt {

namespace {

// Where each lot stands, canvas units from the middle of the screen, in Build order: two
// rows on either side of the avenue, Cheese (the tutorial's) at the front right.
constexpr std::array<Vec2, 4> kLots{Vec2{-255, 130}, Vec2{255, 130}, Vec2{255, -350},
                                    Vec2{-255, -350}};
constexpr Vec2 kStart{0, -730};  // from the middle, like the lots, so the pointer can reach it

// The icons of the reward fly-in.
void RegisterFlyInTemplates(const MainBtnManager& menus) {
    const std::array<std::pair<std::string, const char*>, 3> icons{
        {{menus.cashImgTemplate, "sprites/ui/coin.svg"},
         {menus.starImgTemplate, "sprites/ui/gem_star.svg"},
         {menus.powerImgTemplate, "sprites/ui/energy.svg"}}};
    for (const auto& [name, sprite] : icons) {
        std::string path = sprite;
        Templates::Register(name, [path](GameObject& root) {
            auto& rect = root.AddComponent<RectTransform>();
            rect.SetSize(90, 90);
            auto& image = root.AddComponent<Image>();
            image.sprite = path;
            image.raycastTarget = false;
        });
    }
}

// The first visit's pointer, starting on the Cheese lot. Over the build panel, the step it points
// into, and under every other panel and the shop, which cover it.
void AddHand(RectTransform& root, MainBtnManager& menus) {
    Vec2 cheese = kLots[BuildIndex(Build::Cheese)];
    menus.hand = &SceneKit::AddImage("hand", root, "sprites/town/hand.svg", {0.5f, 0.5f},
                                     {120, 144}, {cheese.x + 40, cheese.y + 20});
    RectTransform& hand = *menus.hand->gameObject().GetComponent<RectTransform>();
    hand.pivot = {0.35f, 1};
    menus.hand->raycastTarget = false;
    // Its bubble to the left, so it stays on screen wherever the pointer goes.
    Image& tip =
        SceneKit::AddImage("tip", hand, "sprites/town/tip.svg", {0, 0.78f}, {290, 108}, {-132, 0});
    tip.raycastTarget = false;
    // Clear of the bubble's rounded ends and of its tail on the right.
    SceneKit::AddLabel("text", *tip.gameObject().GetComponent<RectTransform>(), "", 48,
                       Palette::kCocoa, {0.46f, 0.55f}, {220, 72}, {}, "tapHere")
        .raycastTarget = false;
}

}  // namespace

void BuildMainScene(Scene&) {
    const DataManager& data = CreateSceneServices("Main");
    TownBalances::CreateIn();

    Image& background =
        SceneKit::AddBackground("backgroundCanvas", "background", "sprites/ui/town_background.svg");
    Canvas& canvas = UI::CreateCanvas("Canvas");
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();

    // The controller sits in the middle of the screen, where the reward fly-in bursts out.
    auto& menus = SceneKit::Place("MainBtnManager", root, {0.5f, 0.5f}, {10, 10})
                      .gameObject()
                      .AddComponent<MainBtnManager>();
    menus.canvas = &canvas.gameObject();
    menus.construction = &menus.gameObject().AddComponent<Construction>();
    menus.construction->town = &menus;
    RegisterFlyInTemplates(menus);

    std::vector<Earner> built;
    for (Build build : kBuilds) {
        size_t i = BuildIndex(build);
        TownBuilding looks = PlaceBuilding(root, build, kLots[i], menus);
        menus.unbuiltLooks[i] = looks.unbuilt;
        menus.builtLooks[i] = looks.built;
        menus.construction->buildImgs.emplace_back(BuildingSprite(build));
        // Its picture, named after the building, is what earns; it shows only while built.
        built.push_back({build, looks.builtPicture});
    }

    BuildSideButtons(root, menus);
    menus.startGame = &SceneKit::AddButton(
                           "StartGame", root, "sprites/ui/button_green.svg", "start", {0.5f, 0.5f},
                           {560, 190}, [&menus] { menus.StartGame(); }, kStart)
                           .gameObject();
    RectTransform& topBar = BuildTopBar(root, menus);
    // The buildings' income: pop-ups every second and collect bubbles drifting over the town,
    // under the counters and the panels, so a bubble never hides a digit of a balance.
    AddIncome(root, built, *menus.cashText);
    topBar.gameObject().SetAsLastSibling();

    Image& backdrop = SceneKit::AddImage("panel", root, "", {0.5f, 0.5f}, {1080, 1920});
    backdrop.gameObject().GetComponent<RectTransform>()->SetAnchorsStretch();
    backdrop.color = {0, 0, 0, 0};
    backdrop.gameObject().SetActive(false);
    menus.panel = &backdrop;
    background.gameObject().parent()->AddComponent<BesideDim>().dim = &backdrop;

    BuildBuildPanel(root, menus);
    AddHand(root, menus);
    BuildUpgradePanel(root, menus);
    BuildAddCoin(root, menus);
    BuildAddPower(root, menus);
    BuildSign(root, data, menus);
    BuildGallery(root, menus);
    BuildSettings(root, menus);
    PlaceShop(root, data, menus, *background.gameObject().parent()->GetComponent<Canvas>());
}

}  // namespace bt
