#include "level/GameBtnManager.h"

#include "ads/AdMiddleware.h"
#include "ads/AdsWrapper.h"
#include "level/IntroductionLevels.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneIndex.h"
#include "presentation/SettingsPanel.h"
#include "state/DataManager.h"
#include "state/Energy.h"

namespace bt {

namespace {
constexpr float kPanelTime = 0.5f;  // the paddle widening into easy mode, seconds
}  // namespace

void GameBtnManager::Awake() {
    InstanceSlot::Awake();
    adRegistration_ = AdRegistration(*this, &GameBtnManager::btn,
                                     {{AdType::AddPowerGame, &GameBtnManager::AddPowerAd},
                                      {AdType::Easy, &GameBtnManager::EasyAd}});
    scale = 1;
    bcSize = kPlateSize.x;
    // The HUD's start-up may open the help panel before ours runs, so the animations are in place
    // before any start-up of the scene.
    BuildTweens();
}

void GameBtnManager::BuildTweens() {
    backdrop.Prepare();
    for (AnimatedPanel* both : {&panels.set, &panels.explanation, &panels.addPower, &panels.easy})
        both->Prepare();
    panels.win.PrepareOpening();
    panels.lose.PrepareOpening();
}

void GameBtnManager::Start() {
    if (AdsWrapper::_adsWrapper) AdsWrapper::_adsWrapper->HideBanner();
    // Every level begins with the offer of easy mode.
    OpenPanel(panels.easy);
    // Buttons keep their scene look (not ready) until an ad is there; the wrapper refreshes
    // them when one finishes loading.
    if (AdMiddleware::_adMiddleware && AdMiddleware::_adMiddleware->AdIsLoaded())
        AdsWrapper::_adsWrapper->RefreshButtons(btn);
}

void GameBtnManager::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    // A panel on its way out counts as closed: the key brings it back.
    if (set->activeSelf() && !setCloseTween.IsPlaying())
        SetClose();
    else
        Set();
}

void GameBtnManager::LevelEnded(LevelState::Phase outcome) {
    if (outcome == LevelState::Phase::Lost) OpenPanel(panels.lose);
}

void GameBtnManager::Easy() {
    AudioManager::Instance->PlaySound("click");
    if (AdMiddleware::_adMiddleware) AdMiddleware::_adMiddleware->ShowRewardAd(AdType::Easy);
}

void GameBtnManager::EasyAd() {
    AudioManager::Instance->PlaySound("click");
    scale = kEasyPlateScale;
    bcSize = kEasyPlateWidth;
    DOScale(plate->transform(), scale, kPanelTime);
    bc->SetSize({bcSize, kPlateSize.y});
    EasyClose();
    GameObject& effect = Templates::Instantiate(eff, plate->transform().position(), plate);
    // The effect is drawn in the paddle's own units, so it grows along with the board.
    effect.transform().SetLocalPosition({0, 0, 0});
    effect.transform().SetLocalScale({1, 1, 1});
    effect.transform().SetLocalRotation(0);
}

void GameBtnManager::EasyClose() {
    AudioManager::Instance->PlaySound("click");
    ClosePanel(panels.easy);
    // An introduction level's clock waits for its help panel instead.
    if (!IntroducedKind(DataManager::Instance->ReadLevelData())) LevelState::Instance->Play();
}

void GameBtnManager::ExplanationClose() {
    AudioManager::Instance->PlaySound("click");
    LevelState::Instance->Play();
    explanationCloseTween.Restart();
}

void GameBtnManager::SpendEnergyAndLoad(int scene) {
    // A second press before the level has come up would spend again for the same level.
    if (Engine::Current().scenes().loadPending()) return;
    AudioManager::Instance->PlaySound("click");
    if (!Energy::TrySpend()) {
        OpenPanel(panels.addPower);
        return;
    }
    Engine::Current().scenes().LoadScene(scene);
}

void GameBtnManager::Again() {
    SpendEnergyAndLoad(Engine::Current().scenes().activeScene().buildIndex());
}

void GameBtnManager::Continue() {
    SpendEnergyAndLoad(SceneIndex::kGame);
}

void GameBtnManager::Home() {
    AudioManager::Instance->PlaySound("click");
    Engine::Current().scenes().LoadScene(SceneIndex::kMain);
}

void GameBtnManager::AddPower() {
    if (AdMiddleware::_adMiddleware)
        AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddPowerGame);
}

void GameBtnManager::AddPowerAd() {
    AudioManager::Instance->PlaySound("get");
    Energy::Refill();
    AddPowerClose();
}

void GameBtnManager::AddPowerClose() {
    AudioManager::Instance->PlaySound("click");
    ClosePanel(panels.addPower);
}

void GameBtnManager::Set() {
    AudioManager::Instance->PlaySound("click");
    Time::timeScale = 0;
    OpenPanel(panels.set);
    set->GetComponent<SettingsPanel>()->Setting();
}

void GameBtnManager::SetClose() {
    AudioManager::Instance->PlaySound("click");
    Time::timeScale = 1;
    ClosePanel(panels.set);
}

}  // namespace bt
