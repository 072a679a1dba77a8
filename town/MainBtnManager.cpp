/*
 * Runs the town screen: button presses arrive as public methods, most of which play a click and
 * then hand a panel to the shared backdrop to open or close. Rewarded ads take two steps: AddCoin
 * and AddPower only request the ad, while AddCoinAd and AddPowerAd, registered in Awake, pay it
 * out. Start prepares the panel tweens and restores built looks from the saved state. Until the
 * tutorial flag is stored, starting a level and opening the sign-in, gallery, shop or settings
 * return at once, without a sound.
 */
#include "town/MainBtnManager.h"

#include <optional>
#include <string>

#include "ads/AdMiddleware.h"
#include "ads/AdsWrapper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/BackButton.h"
#include "presentation/Localization.h"
#include "presentation/SceneIndex.h"
#include "presentation/SettingsPanel.h"
#include "state/Energy.h"
#include "state/Production.h"
#include "state/Wallet.h"
#include "town/BalanceCounter.h"
#include "town/RewardFlyIn.h"
#include "town/TownBack.h"
#include "town/TownBalances.h"
#include "town/TownTexts.h"

namespace bt {

namespace {
constexpr std::string_view kNovice = "Novice";
constexpr int kCoinAdReward = 300;
constexpr float kHandTime = 0.5f;
constexpr float kHandBelow = 20;  // the fingertip rests this far under a button's middle
// The level's camera shows 10 world units over the canvas's 1920, so one world unit is 192.
constexpr float kCanvasPerWorld = 192;

// Stays silent without an audio manager, so the action behind a press still goes through.
void Play(const char* sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound);
}
}  // namespace

void MainBtnManager::Awake() {
    InstanceSlot::Awake();
    // Right under the panel it dims: the first visit's pointer sits over the build panel alone.
    backdrop.justUnder = true;
    adRegistration_ = AdRegistration(*this, &MainBtnManager::btn,
                                     {{AdType::AddCoin, &MainBtnManager::AddCoinAd},
                                      {AdType::AddPower, &MainBtnManager::AddPowerAd}});
}

void MainBtnManager::Start() {
    AdsWrapper* ads = AdsWrapper::_adsWrapper;
    if (ads) ads->ShowBanner();
    hand->gameObject().SetActive(InTutorial());
    if (TownBalances::Instance) TownBalances::Instance->CountUpSinceLeaving(*coinNum, *starNum);
    BuildTweens();
    RestoreBuildings();
    // The buttons keep their scene look (not ready) until an ad is there; the wrapper refreshes
    // them when one finishes loading.
    if (ads && ads->AdIsLoaded()) ads->RefreshButtons(btn);
    // The handler captures this object, so OnDestroy has to clear it; left in place, it would call
    // into a destroyed town.
    BackButton::Set([this] { return CloseTopPanel(*this); });
}

void MainBtnManager::OnDestroy() {
    BackButton::Clear();
    if (TownBalances::Instance) TownBalances::Instance->RememberLeaving();
}

void MainBtnManager::FixedUpdate() {
    RunCountdown();
}

// A missing key reads as 0, so a new player starts in the tutorial.
bool MainBtnManager::InTutorial() const {
    return PlayerPrefs::GetInt(kNovice, 0) == 0;
}

// Only stores the flag: the pointer's visibility was decided in Start and is not changed here.
void MainBtnManager::EndTutorial() {
    PlayerPrefs::SetInt(kNovice, 1);
}

void MainBtnManager::BuildTweens() {
    backdrop.Prepare();
    for (AnimatedPanel* p : {&panels.build, &panels.upgrade, &panels.addCoin, &panels.addPower,
                             &panels.sign, &panels.prop, &panels.set})
        p->Prepare();
    // The gallery's list only scrolls once the panel has stopped growing.
    panels.prop.open.OnComplete([this] { propSr->SetEnabled(true); });
}

void MainBtnManager::RestoreBuildings() {
    for (Build b : kBuilds) {
        if (!IsBuilt(b)) continue;
        ShowBuilt(b);
    }
}

// Both arrays share the building's index. Activating the built look also matters to earnings,
// since the Income component sits on a picture shown only while built.
void MainBtnManager::ShowBuilt(Build b) {
    unbuiltLooks[BuildIndex(b)]->SetActive(false);
    builtLooks[BuildIndex(b)]->SetActive(true);
}

// An empty result leaves f and the label as they were. Tick advances by one fixed step, so call
// this once per FixedUpdate.
void MainBtnManager::RunCountdown() {
    std::optional<float> left = Energy::Tick(Time::fixedDeltaTime);
    if (!left) return;
    f = *left;
    if (auto* counter = powerNum->gameObject().GetComponent<BalanceCounter>())
        counter->ShowCountdown(f);
}

// The target's local position is used directly as the hand's destination, so both must be measured
// from the same origin. A target at y -730 sends the hand to y -750.
void MainBtnManager::PointHandAt(const GameObject& target) {
    Vec3 at = target.transform().localPosition();
    at.y -= kHandBelow;
    DOLocalMove(hand->transform(), at, kHandTime);
}

void MainBtnManager::StartGame() {
    // A second press before the level has come up would spend again for the same level.
    if (InTutorial() || Engine::Current().scenes().loadPending()) return;
    Play("click");
    // Checks and spends in one call, so the load below is reached only with the energy already
    // paid.
    if (!Energy::TrySpend()) {
        backdrop.Open(panels.addPower);
        return;
    }
    Engine::Current().scenes().LoadScene(SceneIndex::kGame);
}

void MainBtnManager::AddCoinOpen() {
    Play("click");
    backdrop.Open(panels.addCoin);
}

// The panel stays open while the ad is requested; AddCoinAd closes it after paying.
void MainBtnManager::AddCoin() {
    if (AdMiddleware::_adMiddleware) AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddCoin);
}

void MainBtnManager::AddCoinAd() {
    // Lives until the method returns, so the wallet change falls within its scope.
    PrefTransaction reward;
    Play("get");
    CashFlyAni(cashImgTemplate, cashText);
    // Separate from the fly-in, so the coins are paid even when CashFlyAni has nothing to draw on.
    Wallet::Add(Balance::Coin, kCoinAdReward);
    AddCoinClose();
}

void MainBtnManager::AddCoinClose() {
    Play("click");
    backdrop.Close(panels.addCoin);
}

void MainBtnManager::AddPower() {
    if (AdMiddleware::_adMiddleware) AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddPower);
}

void MainBtnManager::AddPowerAd() {
    Play("get");
    Energy::Refill();
    CashFlyAni(powerImgTemplate, powerText);
    AddPowerClose();
}

void MainBtnManager::AddPowerClose() {
    Play("click");
    backdrop.Close(panels.addPower);
}

void MainBtnManager::SignOpen() {
    if (InTutorial()) return;
    Play("click");
    Language language = Localization::Current();
    // Rewritten at each opening, so the labels follow the current language; index 0 is day 1.
    for (size_t i = 0; i < signDayNum.size(); ++i)
        signDayNum[i]->text = TownTexts::SignDay(language, static_cast<int>(i) + 1);
    backdrop.Open(panels.sign);
}

void MainBtnManager::SignClose() {
    Play("click");
    backdrop.Close(panels.sign);
}

void MainBtnManager::PropOpen() {
    if (InTutorial()) return;
    Play("click");
    backdrop.Open(panels.prop);
}

void MainBtnManager::PropClose() {
    Play("click");
    // Locked again here, so the next opening keeps the list still until the open tween's
    // completion callback enables it.
    propSr->SetEnabled(false);
    backdrop.Close(panels.prop);
    // An entry may have left its detail panel showing; hiding it makes the gallery reopen on the
    // list.
    openProp->SetActive(false);
}

void MainBtnManager::ShopOpen() {
    if (InTutorial()) return;
    Play("click");
    shop->SetActive(true);
}

void MainBtnManager::ShopClose() {
    Play("click");
    shop->SetActive(false);
}

// The flag picks the tab: true for plates, false for backgrounds.
void MainBtnManager::ShopPlate() {
    Play("click");
    ShowShopTab(shopScreen, true);
}

void MainBtnManager::ShopBackground() {
    Play("click");
    ShowShopTab(shopScreen, false);
}

void MainBtnManager::Set() {
    if (InTutorial()) return;
    Play("click");
    backdrop.Open(panels.set);
    // The panel's root itself must carry the SettingsPanel.
    set->GetComponent<SettingsPanel>()->Setting();
}

void MainBtnManager::SetClose() {
    Play("click");
    backdrop.Close(panels.set);
}

// With no counter or canvas nothing flies. The default radius of 1.5 world units becomes 1.5 * 192
// = 288 canvas units.
void MainBtnManager::CashFlyAni(const std::string& obj, GameObject* text) {
    if (!text || !canvas) return;
    FlyRewardIcons(obj, gameObject(), *text, *canvas, radius * kCanvasPerWorld);
}

}  // namespace bt
