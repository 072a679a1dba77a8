/*
 * Assembles the level scene in code: shared services and templates first, then the camera, paddle
 * and arena, and last the HUD, menus and settings panel. Later steps take the objects built by
 * earlier ones. The brick field is not built here; GameCamera brings it in when it starts.
 */
#include "level/GameScene.h"

#include "level/ArenaLayout.h"
#include "level/BallLayout.h"
#include "level/GameBtnManager.h"
#include "level/GameCamera.h"
#include "level/HudLayout.h"
#include "level/LevelState.h"
#include "level/PaddleLayout.h"
#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "presentation/Effects.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "presentation/SettingsLayout.h"
#include "presentation/SettingsPanel.h"
#include "startup/SceneServices.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {

// The settings button on the HUD's top bar, and the panel it opens, over every other panel.
void BuildSettings(const HudLayout& hud, GameBtnManager& menus) {
    SceneKit::AddButton("Set", hud.top, "sprites/ui/button_settings.svg", "", {0.91f, 0.64f},
                        {130, 130}, [&menus] { menus.Set(); });
    // `set` is a reference to panels.set.root, so this assignment also gives the panel's open and
    // close animations their object.
    menus.set = &BuildSettingsPanel(
                     hud.canvas, [&menus] { menus.SetClose(); }, false)
                     .gameObject();
}

}  // namespace

void BuildGameScene(Scene&) {
    DataManager& data = CreateSceneServices("Game");
    RegisterEffectTemplates();
    RegisterBallTemplates();

    int plateSkin = PlayerPrefs::GetInt(keys::PlateSkin, 0);

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Palette::kCream;
    auto& fit = cameraObject.AddComponent<GameCamera>();

    GameObject& plate = BuildPlate(data, plateSkin);
    // GameCamera::Start moves and scales the paddle's parent without a null check, so the paddle
    // must be assigned before then and must hang on a holder.
    fit.plate = &plate;
    BuildArena(plate);

    GameObject& hudObject = GameObject::Create("UIManager");
    // The menus and the arena's lose area use LevelState::Instance unchecked, so the scene needs
    // this component.
    hudObject.AddComponent<LevelState>();
    auto& hud = hudObject.AddComponent<UIManager>();
    GameObject& menusObject = GameObject::Create("GameBtnManager");
    auto& menus = menusObject.AddComponent<GameBtnManager>();
    // BuildHud runs first, as the argument; its canvas and top bar then receive the settings panel
    // and button.
    BuildSettings(BuildHud(data, hud, plate, menus), menus);
}

}  // namespace bt
