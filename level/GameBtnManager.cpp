#include "level/GameBtnManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "presentation/AudioManager.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {
constexpr float kPanelTime = 0.5f;
constexpr float kBackdropAlpha = 100.0f / 255.0f;

TweenHandle FadeImage(Image& image, float alpha) {
    return Tween::To(
        image, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, alpha,
        kPanelTime);
}
}  // namespace

void GameBtnManager::Awake() {
    Instance = this;
}

void GameBtnManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

TweenHandle GameBtnManager::Keep(TweenHandle tween) {
    return tween.SetAutoKill(false).SetUpdate(true).Pause();
}

void GameBtnManager::Start() {
    panelOpenTween = Keep(FadeImage(*panel, kBackdropAlpha));
    panelCloseTween =
        Keep(FadeImage(*panel, 0).OnComplete([this] { panel->gameObject().SetActive(false); }));
    winOpenTween = Keep(DOScale(win->transform(), 1, kPanelTime).SetEase(Ease::OutBack));
    loseOpenTween = Keep(DOScale(lose->transform(), 1, kPanelTime).SetEase(Ease::OutBack));
    addPowerOpenTween = Keep(DOScale(addPower->transform(), 1, kPanelTime).SetEase(Ease::OutBack));
    addPowerCloseTween =
        Keep(DOScale(addPower->transform(), 0, kPanelTime).SetEase(Ease::InBack).OnComplete([this] {
            addPower->SetActive(false);
        }));
}

void GameBtnManager::OpenPanel(GameObject* target, TweenHandle& openTween) {
    panel->gameObject().SetActive(true);
    panelOpenTween.Restart();
    target->SetActive(true);
    openTween.Restart();
}

void GameBtnManager::ClosePanel(TweenHandle& closeTween) {
    panelCloseTween.Restart();
    closeTween.Restart();
}

void GameBtnManager::SpendEnergyAndLoad(const std::string& scene) {
    AudioManager::Instance->PlaySound("click");
    int energy = DataManager::Instance->ReadPowerData();
    if (energy <= 0) {
        OpenPanel(addPower, addPowerOpenTween);
        return;
    }
    PlayerPrefs::SetInt(keys::Power, energy - 1);
    Engine::Current().scenes().LoadScene(scene);
}

void GameBtnManager::Again() {
    SpendEnergyAndLoad(Engine::Current().scenes().activeScene().name());
}

void GameBtnManager::Continue() {
    SpendEnergyAndLoad("Game");
}

void GameBtnManager::Home() {
    AudioManager::Instance->PlaySound("click");
    Engine::Current().scenes().LoadScene(1);
}

void GameBtnManager::AddPowerClose() {
    AudioManager::Instance->PlaySound("click");
    ClosePanel(addPowerCloseTween);
}

}  // namespace bt
