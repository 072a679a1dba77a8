#include "level/GameScene.h"

#include "ads/AdsWrapper.h"
#include "level/ArenaLayout.h"
#include "level/BallTemplates.h"
#include "level/GameBtnManager.h"
#include "level/GameCamera.h"
#include "level/HudLayout.h"
#include "level/PaddleLayout.h"
#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"
#include "presentation/AudioManager.h"
#include "presentation/Effects.h"
#include "presentation/Localization.h"
#include "presentation/Palette.h"
#include "state/DataManager.h"
#include "state/OfflineTimeManager.h"
#include "state/PrefKeys.h"

namespace bt {

void BuildGameScene(Scene&) {
    AudioManager::CreateIn("Game");
    Localization::CreateIn();
    AdsWrapper::CreateIn();
    OfflineTimeManager::CreateIn();
    auto& data = GameObject::Create("DataManager").AddComponent<DataManager>();
    UI::CreateEventSystem();
    RegisterEffectTemplates();
    RegisterBallTemplates();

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
