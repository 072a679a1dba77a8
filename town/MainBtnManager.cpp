#include "town/MainBtnManager.h"

#include <optional>
#include <string>

#include "ads/AdMiddleware.h"
#include "ads/AdsWrapper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizationManager.h"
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
#include "presentation/SettingsPanel.h"
#include "state/DataManager.h"
#include "state/Energy.h"
#include "state/TimeBonus.h"
#include "state/Wallet.h"
#include "town/BalanceCounter.h"
#include "town/BuildPrices.h"
#include "town/RewardFlyIn.h"
#include "town/TownBack.h"
#include "town/TownBalances.h"
#include "town/TownTexts.h"

namespace bt {

namespace {
constexpr std::string_view kNovice = "Novice";
constexpr int kCoinAdReward = 300;
// Half of all upgrades bring an interstitial: a draw of 0 to 9 at this or above.
constexpr int kInterstitialFromDraw = 5;
// The first visit builds this one, and nothing else, for free.
constexpr Build kTutorialBuild = Build::Cheese;
constexpr float kHandTime = 0.5f;
constexpr float kHandBelow = 20;  // the fingertip rests this far under a button's middle
// The level's camera shows 10 world units over the canvas's 1920, so one world unit is 192.
constexpr float kCanvasPerWorld = 192;

void Play(const char* sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound);
}

bool Flag(Build b, std::string_view suffix) {
    return PlayerPrefs::GetString(BuildKey(b, suffix), "false").find("true") != std::string::npos;
}

std::string Title(Build b) {
    const std::vector<std::string>& titles = DataManager::Instance->upgradeTitle[BuildIndex(b)];
    auto language = static_cast<size_t>(Localization::Current());
    return language < titles.size() ? titles[language] : std::string();
}

int Coins() {
    return Wallet::Get(Balance::Coin);
}

int Stars() {
    return Wallet::Get(Balance::Star);
}

// A price's two marks and its button: the star mark, the coin mark, and whether both hold.
void ShowAffordable(const std::vector<GameObject*>& marks, Button& button, BuildPrice price) {
    bool stars = Stars() >= price.star;
    bool coins = Coins() >= price.coin;
    marks[0]->SetActive(stars);
    marks[1]->SetActive(coins);
    button.interactable = stars && coins;
}

// Coins keep arriving while a panel is open; only the coin side is looked at again.
void RefreshCoins(const std::vector<GameObject*>& marks, Button& button, BuildPrice price) {
    if (Coins() < price.coin) {
        marks[1]->SetActive(false);
        button.interactable = false;
        return;
    }
    marks[1]->SetActive(true);
    if (Stars() >= price.star) button.interactable = true;
}

std::string Times(int amount) {
    return "x" + std::to_string(amount);
}
}  // namespace

void MainBtnManager::Awake() {
    InstanceSlot::Awake();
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
    BackButton::Set([this] { return CloseTopPanel(*this); });
}

void MainBtnManager::OnDestroy() {
    BackButton::Clear();
    if (TownBalances::Instance) TownBalances::Instance->RememberLeaving();
}

void MainBtnManager::FixedUpdate() {
    RunCountdown();
    RefreshAffordable();
}

bool MainBtnManager::InTutorial() const {
    return PlayerPrefs::GetInt(kNovice, 0) == 0;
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
        if (!Flag(b, "Build")) continue;
        ShowBuilt(b);
    }
}

void MainBtnManager::ShowBuilt(Build b) {
    unbuiltLooks[BuildIndex(b)]->SetActive(false);
    builtLooks[BuildIndex(b)]->SetActive(true);
}

void MainBtnManager::RunCountdown() {
    std::optional<float> left = Energy::Tick(Time::fixedDeltaTime);
    if (!left) return;
    f = *left;
    if (auto* counter = powerNum->gameObject().GetComponent<BalanceCounter>())
        counter->ShowCountdown(f);
}

void MainBtnManager::RefreshAffordable() {
    if (isBuild) RefreshCoins(gou2, *buildBtn, {coinBuild, starBuild});
    if (isLevelUp) RefreshCoins(gou1, *levelUp, {coinUpgrade, starUpgrade});
}

void MainBtnManager::PointHandAt(const GameObject& target) {
    Vec3 at = target.transform().localPosition();
    at.y -= kHandBelow;
    DOLocalMove(hand->transform(), at, kHandTime);
}

void MainBtnManager::StartGame() {
    // A second press before the level has come up would spend again for the same level.
    if (InTutorial() || Engine::Current().scenes().loadPending()) return;
    Play("click");
    if (!Energy::TrySpend()) {
        backdrop.Open(panels.addPower);
        return;
    }
    Engine::Current().scenes().LoadScene(2);
}

void MainBtnManager::BuildOpen(Build pressed) {
    if (InTutorial()) {
        if (pressed != kTutorialBuild) return;
        PointHandAt(buildBtn->gameObject());
    }
    Play("click");
    isBuild = true;
    build = pressed;
    index = static_cast<int>(pressed) + 1;
    BuildPrice price = BuildCost(build);
    coinBuild = price.coin;
    starBuild = price.star;
    buildTitle->sprite = Title(build);
    buildName->text = LocalizationManager::Translate(TownTexts::NameKey(build));
    buildImg->sprite = buildImgs[static_cast<size_t>(index - 1)];
    starBuildNumber->text = Times(starBuild);
    coinBuildNumber->text = Times(coinBuild);
    ShowAffordable(gou2, *buildBtn, price);
    backdrop.Open(panels.build);
}

void MainBtnManager::Building() {
    PrefTransaction building;
    if (!Wallet::Spend(BuildPrice{coinBuild, starBuild})) return;
    if (InTutorial()) {
        PlayerPrefs::SetInt(kNovice, 1);
        PointHandAt(*startGame);
    }
    Play("miss");
    ShowBuilt(build);
    PlayerPrefs::SetString(BuildKey(build, "Build"), "true");
    PlayerPrefs::SetString(BuildKey(build, "Builds"), "true");
    BuildClose();
}

void MainBtnManager::BuildClose() {
    // The tutorial's player has to build the Cheese; the panel cannot be left before.
    if (InTutorial()) return;
    Play("click");
    isBuild = false;
    backdrop.Close(panels.build);
}

void MainBtnManager::UpgradeOpen(Build pressed) {
    isLevelUp = true;
    build = pressed;
    upgradeImg->sprite = buildImgs[static_cast<size_t>(pressed)];
    Renew(build);
    backdrop.Open(panels.upgrade);
}

void MainBtnManager::Renew(Build _build) {
    int grade = PlayerPrefs::GetInt(BuildKey(_build, "Grade"), 1);
    BuildPrice price = UpgradeCost(_build, grade);
    starUpgrade = price.star;
    coinUpgrade = price.coin;
    Language language = Localization::Current();
    upgradeTitle->sprite = Title(_build);
    upgradeName->text = LocalizationManager::Translate(TownTexts::NameKey(_build));
    gradeOld->text = TownTexts::Grade(language, grade);
    gradeNew->text = TownTexts::Grade(language, SaturatingAdd(grade, 1));
    int income = PlayerPrefs::GetInt(BuildKey(_build, "Income"), 1);
    incomeOld->text = TownTexts::Income(language, income);
    incomeNew->text = TownTexts::IncomeNext(SaturatingAdd(income, 1));
    gameTime->text = "+" + std::to_string(TimeBonus::Next()) + "/s";
    starNumber->text = Times(starUpgrade);
    coinNumber->text = Times(coinUpgrade);
    ShowAffordable(gou1, *levelUp, price);
}

void MainBtnManager::Upgrade() {
    PrefTransaction upgrade;
    if (!Wallet::Spend(BuildPrice{coinUpgrade, starUpgrade})) return;
    AdMiddleware* ads = AdMiddleware::_adMiddleware;
    if (Random::Range(0, 9) >= kInterstitialFromDraw && ads && ads->AdIsLoaded())
        ads->ShowInterstitialAd();
    Play("miss");
    std::string gradeKey = BuildKey(build, "Grade");
    std::string incomeKey = BuildKey(build, "Income");
    PlayerPrefs::SetInt(gradeKey, SaturatingAdd(PlayerPrefs::GetInt(gradeKey, 1), 1));
    PlayerPrefs::SetInt(incomeKey, SaturatingAdd(PlayerPrefs::GetInt(incomeKey, 1), 1));
    TimeBonus::Grow();
    Renew(build);
}

void MainBtnManager::UpgradeClose() {
    Play("click");
    isLevelUp = false;
    backdrop.Close(panels.upgrade);
}

void MainBtnManager::AddCoinOpen() {
    Play("click");
    backdrop.Open(panels.addCoin);
}

void MainBtnManager::AddCoin() {
    if (AdMiddleware::_adMiddleware) AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddCoin);
}

void MainBtnManager::AddCoinAd() {
    PrefTransaction reward;
    Play("get");
    CashFlyAni(cashImgTemplate, cashText);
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
    propSr->SetEnabled(false);
    backdrop.Close(panels.prop);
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
    set->GetComponent<SettingsPanel>()->Setting();
}

void MainBtnManager::SetClose() {
    Play("click");
    backdrop.Close(panels.set);
}

void MainBtnManager::CashFlyAni(const std::string& obj, GameObject* text) {
    if (!text || !canvas) return;
    FlyRewardIcons(obj, gameObject(), *text, *canvas, radius * kCanvasPerWorld);
}

}  // namespace bt
