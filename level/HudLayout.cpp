#include "level/HudLayout.h"

#include <string>

#include "level/GameBtnManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "presentation/SceneKit.h"
#include "state/DataManager.h"

namespace bt {

namespace {

using SceneKit::AddButton;
using SceneKit::AddImage;
using SceneKit::AddPanel;

GameObject& BuildStars(RectTransform& win, GameBtnManager& menus) {
    for (int i = 0; i < 3; ++i) {
        Vec2 offset{(i - 1) * 230.0f, i == 1 ? 60.0f : 20.0f};
        AddImage("starBack" + std::to_string(i), win, "sprites/ui/star_off.svg", {0.5f, 0.62f},
                 {200, 200}, offset);
        Image& star = AddImage("starImg" + std::to_string(i), win, "sprites/ui/star_on.svg",
                               {0.5f, 0.62f}, {200, 200}, offset);
        star.transform().localScale = {0, 0, 0};
        menus.starImg.push_back(&star);
    }
    return win.gameObject();
}

}  // namespace

void BuildHud(const DataManager& data, GameBtnManager& menus, int skin) {
    Canvas& back = UI::CreateCanvas("background", true);
    RectTransform& backRect = *back.gameObject().GetComponent<RectTransform>();
    const auto& looks = data.background;
    Image& backImage =
        AddImage("backgroundImage", backRect, looks.at(static_cast<size_t>(skin) % looks.size()),
                 {0.5f, 0.5f}, {1080, 1920});
    backImage.gameObject().GetComponent<RectTransform>()->SetAnchorsStretch();

    Canvas& front = UI::CreateCanvas("Canvas", false, 1);
    RectTransform& root = *front.gameObject().GetComponent<RectTransform>();
    const auto& tops = data.top;
    AddImage("top", root, tops.at(static_cast<size_t>(skin) % tops.size()), {0.5f, 1}, {1080, 260},
             {0, -130});

    Image& panel = AddImage("panel", root, "", {0.5f, 0.5f}, {1080, 1920});
    panel.gameObject().GetComponent<RectTransform>()->SetAnchorsStretch();
    panel.color = {0, 0, 0, 0};
    panel.gameObject().SetActive(false);
    menus.panel = &panel;

    RectTransform& win = AddPanel("win", root, "win", {900, 1000});
    menus.win = &BuildStars(win, menus);
    AddButton("Continue", win, "sprites/ui/button_green.svg", "continue", {0.5f, 0.3f}, {420, 150},
              [&menus] { menus.Continue(); });
    AddButton("Home", win, "sprites/ui/button_blue.svg", "home", {0.5f, 0.13f}, {420, 150},
              [&menus] { menus.Home(); });

    RectTransform& lose = AddPanel("lose", root, "lose", {900, 900});
    menus.lose = &lose.gameObject();
    AddButton("Again", lose, "sprites/ui/button_orange.svg", "again", {0.5f, 0.45f}, {420, 150},
              [&menus] { menus.Again(); });
    AddButton("Home", lose, "sprites/ui/button_blue.svg", "home", {0.5f, 0.25f}, {420, 150},
              [&menus] { menus.Home(); });

    RectTransform& addPower = AddPanel("addPower", root, "addPower", {900, 800});
    menus.addPower = &addPower.gameObject();
    AddImage("energy", addPower, "sprites/ui/energy.svg", {0.5f, 0.58f}, {220, 220});
    AddButton("AddPowerClose", addPower, "sprites/ui/button_close.svg", "", {0.92f, 0.95f},
              {110, 110}, [&menus] { menus.AddPowerClose(); });
}

}  // namespace bt
