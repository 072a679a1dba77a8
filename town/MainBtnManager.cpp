#include "town/MainBtnManager.h"

#include <string>

#include "ads/AdsWrapper.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

void MainBtnManager::Awake() {
    Instance = this;
    // No pay-outs here: each of the town's kinds belongs to the screen that offers it.
    adRegistration_ = AdRegistration(*this, &MainBtnManager::btn, {});
}

void MainBtnManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainBtnManager::Start() {
    ShowBalances();
    if (AdsWrapper* ads = AdsWrapper::_adsWrapper) {
        ads->ShowBanner();
        if (ads->AdIsLoaded()) ads->RefreshButtons(btn);
    }
}

void MainBtnManager::ShowBalances() {
    const DataManager& data = *DataManager::Instance;
    powerNum->text = std::to_string(data.ReadPowerData()) + "/10";
    coinNum->text = std::to_string(data.ReadCoinData());
    starNum->text = std::to_string(data.ReadStarData());
}

void MainBtnManager::StartGame() {
    AudioManager::Instance->PlaySound("click");
    int energy = DataManager::Instance->ReadPowerData();
    if (energy <= 0) return;
    PlayerPrefs::SetInt(keys::Power, energy - 1);
    ShowBalances();
    Engine::Current().scenes().LoadScene(2);
}

}  // namespace bt
