#include "town/MainScene.h"

#include "ads/AdsWrapper.h"
#include "ads/SceneServices.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "state/DataManager.h"
#include "town/MainBtnManager.h"

namespace bt {

namespace {

// A balance on the top bar: its icon and its counter label.
Text& Counter(RectTransform& bar, const std::string& name, const std::string& icon, float x) {
    SceneKit::AddImage(name + "Icon", bar, icon, {x, 0.5f}, {90, 90}, {-80, 0});
    Text& label =
        SceneKit::AddLabel(name, bar, "", 56, Palette::kCocoa, {x, 0.5f}, {200, 90}, {75, 0});
    label.alignment = TextAlign::MiddleLeft;
    return label;
}

}  // namespace

void BuildMainScene(Scene&) {
    CreateSceneServices("Main");

    SceneKit::AddBackground("backgroundCanvas", "background", "sprites/ui/town_background.svg");
    Canvas& canvas = UI::CreateCanvas("Canvas");
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();

    auto& menus = GameObject::Create("MainBtnManager").AddComponent<MainBtnManager>();
    RectTransform& bar = SceneKit::Place("topBar", root, {0.5f, 1}, {1080, 160}, {0, -110});
    menus.coinNum = &Counter(bar, "coinNum", "sprites/ui/coin.svg", 0.17f);
    menus.starNum = &Counter(bar, "starNum", "sprites/ui/gem_star.svg", 0.5f);
    menus.powerNum = &Counter(bar, "powerNum", "sprites/ui/energy.svg", 0.8f);

    SceneKit::AddButton("StartGame", root, "sprites/ui/button_green.svg", "start", {0.5f, 0.12f},
                        {520, 170}, [&menus] { menus.StartGame(); });
}

}  // namespace bt
