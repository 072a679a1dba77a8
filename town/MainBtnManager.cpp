#include "town/MainBtnManager.h"

#include <cstdio>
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
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/BackButton.h"
#include "presentation/Localization.h"
#include "presentation/PanelTweens.h"
#include "presentation/SceneIndex.h"
#include "presentation/SettingsPanel.h"
#include "state/DataManager.h"
#include "state/Energy.h"
#include "state/PrefKeys.h"
#include "town/BuildPrices.h"
#include "town/RewardFlyIn.h"
#include "town/TownBack.h"
#include "town/TownBalances.h"
#include "town/TownTexts.h"

namespace bt {

namespace {
constexpr std::string_view kNovice = "Novice";
constexpr std::string_view kGameTime = "GameTime";
constexpr std::string_view kCount = "Count";
constexpr int kCoinAdReward = 300;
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

const std::vector<std::string>& Titles(Build b) {
    const DataManager& data = *DataManager::Instance;
    switch (b) {
        case Build::Bread:
            return data.breadUpgradeTitle;
        case Build::Hamburger:
            return data.hamburgerUpgradeTitle;
        case Build::Cheese:
            return data.cheeseUpgradeTitle;
        case Build::Sugar:
            break;
    }
    return data.sugarUpgradeTitle;
}

std::string Title(Build b) {
    const std::vector<std::string>& titles = Titles(b);
    auto language = static_cast<size_t>(Localization::Current());
    return language < titles.size() ? titles[language] : std::string();
}

int Coins() {
    return DataManager::Instance->ReadCoinData();
}

int Stars() {
    return DataManager::Instance->ReadStarData();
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

GameObject* Selected() {
    EventSystem* events = EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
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
    ShowBalances();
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

void MainBtnManager::ShowBalances() {
    coinNum->text = std::to_string(Coins());
    ShowEnergy();
    starNum->text = std::to_string(Stars());
}

void MainBtnManager::ShowEnergy() {
    powerNum->text = std::to_string(DataManager::Instance->ReadPowerData()) + "/10";
}

void MainBtnManager::BuildTweens() {
    panelOpenTween = PanelTweens::BackdropOpen(*panel);
    panelCloseTween = PanelTweens::BackdropClose(*panel);
    addCoinOpenTween = PanelTweens::Opening(*addCoin);
    addCoinCloseTween = PanelTweens::Closing(*addCoin);
    setOpenTween = PanelTweens::Opening(*set);
    setCloseTween = PanelTweens::Closing(*set);
    signOpenTween = PanelTweens::Opening(*sign);
    signCloseTween = PanelTweens::Closing(*sign);
    upgradeOpenTween = PanelTweens::Opening(*upgrade);
    upgradeCloseTween = PanelTweens::Closing(*upgrade);
    addPowerOpenTween = PanelTweens::Opening(*addPower);
    addPowerCloseTween = PanelTweens::Closing(*addPower);
    buildOpenTween = PanelTweens::Opening(*buildPanel);
    buildCloseTween = PanelTweens::Closing(*buildPanel);
    // The gallery's list only scrolls once the panel has stopped growing.
    propOpenTween =
        PanelTweens::Opening(*propPanel).OnComplete([this] { propSr->SetEnabled(true); });
    propCloseTween = PanelTweens::Closing(*propPanel);
}

void MainBtnManager::RestoreBuildings() {
    for (Build b : kBuilds) {
        if (!Flag(b, "Build")) continue;
        UnbuiltLook(b)->SetActive(false);
        BuiltLook(b)->SetActive(true);
    }
}

GameObject* MainBtnManager::UnbuiltLook(Build b) const {
    switch (b) {
        case Build::Bread:
            return bread;
        case Build::Hamburger:
            return hamburger;
        case Build::Cheese:
            return cheese;
        case Build::Sugar:
            break;
    }
    return sugar;
}

GameObject* MainBtnManager::BuiltLook(Build b) const {
    switch (b) {
        case Build::Bread:
            return breads;
        case Build::Hamburger:
            return hamburgers;
        case Build::Cheese:
            return cheeses;
        case Build::Sugar:
            break;
    }
    return sugars;
}

void MainBtnManager::OpenPanel(GameObject* target, TweenHandle& openTween) {
    // The dim goes right under the panel it dims, so it covers whatever lies between them: the
    // first visit's pointer sits over the build panel alone.
    panel->gameObject().PlaceJustBefore(*target);
    panel->gameObject().SetActive(true);
    panelOpenTween.Restart();
    target->SetActive(true);
    openTween.Restart();
}

void MainBtnManager::ClosePanel(TweenHandle& closeTween) {
    panelCloseTween.Restart();
    closeTween.Restart();
}

void MainBtnManager::RunCountdown() {
    if (DataManager::Instance->ReadPowerData() > 0) return;
    f = Energy::RecoveryLeft();
    int seconds = static_cast<int>(f);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    powerNum->text = clock;
    f = Energy::CountDown(Time::fixedDeltaTime);
    if (f <= 0) {
        Energy::Refill();
        ShowEnergy();
    }
}

void MainBtnManager::RefreshAffordable() {
    if (isBuild) RefreshCoins(gou2, *buildBtn, {coinBuild, starBuild});
    if (isLevelUp) RefreshCoins(gou1, *levelUp, {coinUpgrade, starUpgrade});
}

bool MainBtnManager::PressedBuilding(Build& pressed) const {
    GameObject* selected = Selected();
    if (!selected) return false;
    for (Build b : kBuilds) {
        if (selected->name != BuildName(b)) continue;
        pressed = b;
        return true;
    }
    return false;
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
        OpenPanel(addPower, addPowerOpenTween);
        return;
    }
    ShowEnergy();
    Engine::Current().scenes().LoadScene(SceneIndex::kGame);
}

void MainBtnManager::BuildOpen() {
    if (InTutorial()) {
        GameObject* selected = Selected();
        if (!selected || selected->name.find("Cheese") == std::string::npos) return;
        PointHandAt(buildBtn->gameObject());
    }
    Play("click");
    isBuild = true;
    Build pressed = build;
    if (PressedBuilding(pressed)) {
        build = pressed;
        index = static_cast<int>(pressed) + 1;
    }
    BuildPrice price = BuildCost(build);
    coinBuild = price.coin;
    starBuild = price.star;
    buildTitle->sprite = Title(build);
    buildName->text = LocalizationManager::Translate(TownTexts::NameKey(build));
    buildImg->sprite = buildImgs[static_cast<size_t>(index - 1)];
    starBuildNumber->text = Times(starBuild);
    coinBuildNumber->text = Times(coinBuild);
    ShowAffordable(gou2, *buildBtn, price);
    OpenPanel(buildPanel, buildOpenTween);
}

void MainBtnManager::Building() {
    PrefTransaction building;
    if (InTutorial()) {
        PlayerPrefs::SetInt(kNovice, 1);
        PointHandAt(*startGame);
    }
    Play("miss");
    UnbuiltLook(build)->SetActive(false);
    BuiltLook(build)->SetActive(true);
    PlayerPrefs::SetString(BuildKey(build, "Build"), "true");
    PlayerPrefs::SetString(BuildKey(build, "Builds"), "true");
    BuildClose();
    PlayerPrefs::SetInt(keys::Coin, Coins() - coinBuild);
    coinNum->text = std::to_string(Coins());
    PlayerPrefs::SetInt(keys::Star, Stars() - starBuild);
    starNum->text = std::to_string(Stars());
}

void MainBtnManager::BuildClose() {
    // The tutorial's player has to build the Cheese; the panel cannot be left before.
    if (InTutorial()) return;
    Play("click");
    isBuild = false;
    ClosePanel(buildCloseTween);
}

void MainBtnManager::UpgradeOpen() {
    isLevelUp = true;
    Build pressed = build;
    if (PressedBuilding(pressed)) {
        build = pressed;
        upgradeImg->sprite = buildImgs[static_cast<size_t>(pressed)];
    }
    Renew(build);
    OpenPanel(upgrade, upgradeOpenTween);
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
    int bonus =
        SaturatingMulAdd(5, PlayerPrefs::GetInt(kCount, 0), PlayerPrefs::GetInt(kGameTime, 10));
    gameTime->text = "+" + std::to_string(bonus) + "/s";
    starNumber->text = Times(starUpgrade);
    coinNumber->text = Times(coinUpgrade);
    ShowAffordable(gou1, *levelUp, price);
}

void MainBtnManager::Upgrade() {
    PrefTransaction save;
    AdMiddleware* ads = AdMiddleware::_adMiddleware;
    if (Random::Range(0, 9) >= 5 && ads && ads->AdIsLoaded()) ads->ShowInterstitialAd();
    Play("miss");
    std::string gradeKey = BuildKey(build, "Grade");
    std::string incomeKey = BuildKey(build, "Income");
    PlayerPrefs::SetInt(gradeKey, SaturatingAdd(PlayerPrefs::GetInt(gradeKey, 1), 1));
    PlayerPrefs::SetInt(incomeKey, SaturatingAdd(PlayerPrefs::GetInt(incomeKey, 1), 1));
    int count = PlayerPrefs::GetInt(kCount, 0);
    PlayerPrefs::SetInt(kGameTime, SaturatingMulAdd(5, count, PlayerPrefs::GetInt(kGameTime, 10)));
    PlayerPrefs::SetInt(kCount, SaturatingAdd(count, 1));
    PlayerPrefs::SetInt(keys::Coin, Coins() - coinUpgrade);
    coinNum->text = std::to_string(Coins());
    PlayerPrefs::SetInt(keys::Star, Stars() - starUpgrade);
    starNum->text = std::to_string(Stars());
    Renew(build);
}

void MainBtnManager::UpgradeClose() {
    Play("click");
    isLevelUp = false;
    ClosePanel(upgradeCloseTween);
}

void MainBtnManager::AddCoinOpen() {
    Play("click");
    OpenPanel(addCoin, addCoinOpenTween);
}

void MainBtnManager::AddCoin() {
    if (AdMiddleware::_adMiddleware) AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddCoin);
}

void MainBtnManager::AddCoinAd() {
    PrefTransaction reward;
    Play("get");
    CashFlyAni(cashImgTemplate, cashText);
    PlayerPrefs::SetInt(keys::Coin, SaturatingAdd(Coins(), kCoinAdReward));
    coinNum->text = std::to_string(Coins());
    AddCoinClose();
}

void MainBtnManager::AddCoinClose() {
    Play("click");
    ClosePanel(addCoinCloseTween);
}

void MainBtnManager::AddPower() {
    if (AdMiddleware::_adMiddleware) AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddPower);
}

void MainBtnManager::AddPowerAd() {
    Play("get");
    Energy::Refill();
    ShowEnergy();
    CashFlyAni(powerImgTemplate, powerText);
    AddPowerClose();
}

void MainBtnManager::AddPowerClose() {
    Play("click");
    ClosePanel(addPowerCloseTween);
}

void MainBtnManager::SignOpen() {
    if (InTutorial()) return;
    Play("click");
    Language language = Localization::Current();
    for (size_t i = 0; i < signDayNum.size(); ++i)
        signDayNum[i]->text = TownTexts::SignDay(language, static_cast<int>(i) + 1);
    OpenPanel(sign, signOpenTween);
}

void MainBtnManager::SignClose() {
    Play("click");
    ClosePanel(signCloseTween);
}

void MainBtnManager::PropOpen() {
    if (InTutorial()) return;
    Play("click");
    OpenPanel(propPanel, propOpenTween);
}

void MainBtnManager::PropClose() {
    Play("click");
    propSr->SetEnabled(false);
    ClosePanel(propCloseTween);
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
    plateAfter->SetActive(true);
    plateForward->SetActive(false);
    backgroundAfter->SetActive(false);
    backgroundForward->SetActive(true);
    plateScrollRect->SetActive(true);
    backgroundScrollRect->SetActive(false);
}

void MainBtnManager::ShopBackground() {
    Play("click");
    plateAfter->SetActive(false);
    plateForward->SetActive(true);
    backgroundAfter->SetActive(true);
    backgroundForward->SetActive(false);
    plateScrollRect->SetActive(false);
    backgroundScrollRect->SetActive(true);
}

void MainBtnManager::Set() {
    if (InTutorial()) return;
    Play("click");
    OpenPanel(set, setOpenTween);
    set->GetComponent<SettingsPanel>()->Setting();
}

void MainBtnManager::SetClose() {
    Play("click");
    ClosePanel(setCloseTween);
}

void MainBtnManager::CashFlyAni(const std::string& obj, GameObject* text) {
    if (!text || !canvas) return;
    FlyRewardIcons(obj, gameObject(), *text, *canvas, radius * kCanvasPerWorld);
}

}  // namespace bt
