#include "ads/AdsWrapper.h"

#include <algorithm>
#include <string>

#include "ads/AdMiddleware.h"
#include "ads/AdRegistration.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"
#include "presentation/RewardButton.h"
#include "presentation/SceneIndex.h"

namespace bt {

namespace {
constexpr std::string_view kRemoveAds = "RemoveAds";
}  // namespace

AdsWrapper::AdsWrapper() = default;
AdsWrapper::~AdsWrapper() = default;

void AdsWrapper::Awake() {
    KeptInstance::Awake();
    if (!kept()) return;
    // A player who had ads removed keeps them removed on every later start.
    isRemoveAd = PlayerPrefs::GetInt(kRemoveAds, 0) == 1;
}

void AdsWrapper::Start() {
    if (!kept()) return;
    // The SDK calls back on its own thread; only the hand-over happens there.
    Weak<Component> self(this);
    MobileAds::Initialize([self] {
        AdNetwork::RunOnMainThread([self] {
            if (auto* ads = static_cast<AdsWrapper*>(self.get())) ads->HandleInitCompleteAction();
        });
    });
    RequestAndLoadRewardedAd();
}

void AdsWrapper::HandleInitCompleteAction() {
    RequestBannerAd();
}

void AdsWrapper::ShowRewardAd(AdType value) {
    adType = value;
    RememberPressedButton();
    ShowRewardedAd();
}

void AdsWrapper::RememberPressedButton() {
    if (!Localization::Instance) return;
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    Localization::Instance->button = selected ? AdRegistration::RewardButtonOn(*selected) : nullptr;
}

bool AdsWrapper::AdIsLoaded() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

void AdsWrapper::RequestAndLoadRewardedAd() {
    // This runs from the closed event of the ad it replaces, so that ad is retired rather than
    // freed under its own callback.
    retired_ = std::move(rewardedAd);
    retryAt_.reset();
    rewardedAd = std::make_unique<RewardedAd>(BT_AD_UNIT_REWARDED);
    rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->OnAdFailedToLoad = [this] { HandleRewardedAdFailedToLoad(); };
    rewardedAd->OnAdOpening = [this] { HandleRewardedAdOpening(); };
    rewardedAd->OnUserEarnedReward = [this] { HandleShowResult(); };
    rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->LoadAd();
}

void AdsWrapper::ShowRewardedAd() {
    if (AdIsLoaded()) {
        rewardedAd->Show();
        return;
    }
    // Nothing to show: the pressed button says so instead of doing nothing.
    if (Localization::Instance) Localization::Instance->Fail();
}

void AdsWrapper::HandleRewardedAdLoaded() {
    retryDelay_ = kFirstRetrySeconds;
    RefreshButtons(AdRegistration::RewardButtons());
}

void AdsWrapper::HandleRewardedAdFailedToLoad() {
    // Not from here: this runs inside the failed ad's own event, which must not replace it.
    retryAt_ = Time::unscaledTime + retryDelay_;
    retryDelay_ = std::min(retryDelay_ * 2, kLongestRetrySeconds);
}

void AdsWrapper::HandleRewardedAdOpening() {
    SaveAndStopMusic(false);
}

void AdsWrapper::HandleShowResult() {
    // With no live screen granting the kind (the player left it, or it has no screen yet)
    // the reward is simply not paid.
    AdRegistration::Pay(adType);
}

void AdsWrapper::HandleRewardedAdClosed() {
    RequestAndLoadRewardedAd();
    ResumeMusic();
}

void AdsWrapper::RewardIsLoaded(Button& button) {
    ShowRewardButtonReady(button, AdIsLoaded());
}

void AdsWrapper::RefreshButtons(const std::vector<Button*>& buttons) {
    for (Button* button : buttons)
        if (button) RewardIsLoaded(*button);
}

void AdsWrapper::ShowInterstitialAd() {
    if (isRemoveAd) return;
    RequestAndLoadInterstitialAd();
    if (interstitialAd->IsLoaded()) {
        SaveAndStopMusic(false);
        Time::timeScale = 0;
        interstitialAd->Show();
    }
}

void AdsWrapper::RequestAndLoadInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = std::make_unique<InterstitialAd>(BT_AD_UNIT_INTERSTITIAL);
    interstitialAd->OnAdLoaded = [this] { interstitialAd->Show(); };
    interstitialAd->OnAdOpening = [this] { InterstitialAdOpening(); };
    interstitialAd->OnAdClosed = [this] { DestroyInterstitialAd(); };
    interstitialAd->LoadAd();
}

void AdsWrapper::InterstitialAdOpening() {
    SaveAndStopMusic(true);
}

void AdsWrapper::DestroyInterstitialAd() {
    Time::timeScale = 1;
    ResumeMusic();
    if (interstitialAd) interstitialAd->Destroy();
    // Not reset here: this runs from the ad's own closed event, which must not free it.
}

void AdsWrapper::RequestBannerAd() {
    if (isRemoveAd) return;
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_unique<BannerView>(BT_AD_UNIT_BANNER, AdPosition::Bottom);
    bannerView->LoadAd();
}

void AdsWrapper::Update() {
    if (retryAt_ && Time::unscaledTime >= *retryAt_) RequestAndLoadRewardedAd();
    if (bannerView && bannerView->IsShowing() &&
        Engine::Current().scenes().activeScene().buildIndex() != SceneIndex::kMain)
        bannerView->Hide();
}

void AdsWrapper::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void AdsWrapper::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdsWrapper::RemoveAds() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    PlayerPrefs::SetInt(kRemoveAds, 1);
    isRemoveAd = true;
}

void AdsWrapper::SaveAndStopMusic(bool pause) {
    if (!AudioManager::Instance) return;
    AudioSource& music = *AudioManager::Instance->MusicPlayer;
    t = music.time();
    if (pause)
        music.Pause();
    else
        music.Stop();
}

void AdsWrapper::ResumeMusic() {
    if (!AudioManager::Instance) return;
    AudioSource& music = *AudioManager::Instance->MusicPlayer;
    // The music always comes back; with music switched off its volume keeps it silent.
    music.SetTime(t);
    music.Play();
}

void AdsWrapper::CreateIn() {
    GameObject::Create("AdsWrapper").AddComponent<AdsWrapper>();
    GameObject::Create("AdMiddleware").AddComponent<AdMiddleware>();
}

}  // namespace bt
