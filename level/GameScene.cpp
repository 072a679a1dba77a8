#include "level/GameScene.h"

#include <string>

#include "level/Ball.h"
#include "level/ColliderSize.h"
#include "level/GameBtnManager.h"
#include "level/GameCamera.h"
#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "presentation/AudioManager.h"
#include "presentation/Effects.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {

using SceneKit::AddButton;
using SceneKit::AddImage;
using SceneKit::AddPanel;

// Where the paddle rides in the layout (camera half-height 5): its distance to the bottom edge
// is kept on every screen by the camera fit.
constexpr float kPlateY = -3.6f;
constexpr float kPlateParentScale = 0.5f;  // the 3.7-wide paddle spans 1.85 world units

GameObject& BuildPlate(const DataManager& data, int skin) {
    GameObject& holder = GameObject::Create("plateRoot");
    holder.transform().localPosition = {0, kPlateY, 0};
    holder.transform().localScale = {kPlateParentScale, kPlateParentScale, 1};
    GameObject& plate = GameObject::Create("plate", &holder);
    const auto& looks = data.plate;
    auto& sprite = plate.AddComponent<SpriteRenderer>();
    sprite.sprite = looks.at(static_cast<size_t>(skin) % looks.size());
    sprite.size = {3.7f, 0.6f};
    plate.AddComponent<Rigidbody2D>().isKinematic = true;
    plate.AddComponent<BoxCollider2D>().size = {3.7f, 0.6f};
    // The normal ball waits on the paddle until the first launch.
    GameObject& ball = GameObject::Create("ball", &plate);
    ball.transform().localPosition = {0, 0.9f, 0};
    ball.transform().localScale = {2, 2, 1};
    auto& ballSprite = ball.AddComponent<SpriteRenderer>();
    ballSprite.sprite = "sprites/ball/normal.svg";
    ballSprite.size = {0.3f, 0.3f};
    ballSprite.sortingOrder = 2;
    auto& number = ball.AddComponent<WorldText>();
    number.text = "1";
    number.size = 0.16f;
    number.bold = true;
    number.color = Palette::kInk;
    number.sortingOrder = 2;
    // Its own body rides the paddle as kinematic until the launch makes it dynamic.
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.isKinematic = true;
    body.isBullet = true;
    body.freezeRotation = true;
    auto& shape = ball.AddComponent<CircleCollider2D>();
    shape.radius = 0.15f;
    shape.restitution = 1;
    shape.friction = 0;
    ball.AddComponent<Ball>();
    plate.SetActive(false);  // the arena shows it once the walls stand
    return plate;
}

void BuildArena(GameObject& plate) {
    GameObject& arena = GameObject::Create("arena");
    auto& sizer = arena.AddComponent<ColliderSize>();
    auto wall = [&arena] {
        auto& c = arena.AddComponent<BoxCollider2D>();
        c.restitution = 1;
        c.friction = 0;
        return &c;
    };
    sizer.one = wall();
    sizer.two = wall();
    sizer.three = wall();
    sizer.four = wall();
    sizer.four->isTrigger = true;
    sizer.plate = &plate;
}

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

}  // namespace

void BuildGameScene(Scene&) {
    AudioManager::CreateIn("Game");
    auto& data = GameObject::Create("DataManager").AddComponent<DataManager>();
    UI::CreateEventSystem();
    RegisterEffectTemplates();

    int plateSkin = PlayerPrefs::GetInt(keys::PlateSkin, 0);
    int backgroundSkin = PlayerPrefs::GetInt(keys::BackgroundSkin, 0);

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().localPosition = {0, 0, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Palette::kCream;
    auto& fit = cameraObject.AddComponent<GameCamera>();

    GameObject& plate = BuildPlate(data, plateSkin);
    fit.plate = &plate;
    BuildArena(plate);

    GameObject& hud = GameObject::Create("UIManager");
    hud.AddComponent<UIManager>();
    GameObject& menusObject = GameObject::Create("GameBtnManager");
    auto& menus = menusObject.AddComponent<GameBtnManager>();
    BuildHud(data, menus, backgroundSkin);
}

}  // namespace bt
