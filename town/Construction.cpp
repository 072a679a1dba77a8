/*
 * Runs the town's build and upgrade panels from opening to payment. Opening a panel picks the
 * building and keeps its price in members; FixedUpdate compares the wallet with that price while
 * the panel is open, and Building or Upgrade spends it. Results go to PlayerPrefs under keys made
 * from the building. Building closes its panel afterwards, while Upgrade refills its own for the
 * next grade. The town screen supplies the backdrop, the tutorial state and the pointing hand.
 */
#include "town/Construction.h"

#include <string>

#include "ads/AdMiddleware.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"
#include "state/DataManager.h"
#include "state/Production.h"
#include "state/TimeBonus.h"
#include "state/Wallet.h"
#include "town/BuildPrices.h"
#include "town/MainBtnManager.h"
#include "town/TownTexts.h"

namespace bt {

namespace {
// Half of all upgrades bring an interstitial: a draw of 0 to 9 at this or above.
constexpr int kInterstitialFromDraw = 5;
// The first visit builds this one, and nothing else, for free.
constexpr Build kTutorialBuild = Build::Cheese;

// Without an audio manager the sound is skipped and the action goes on.
void Play(const char* sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound);
}

std::string Title(Build b) {
    const std::vector<std::string>& titles = DataManager::Instance->upgradeTitle[BuildIndex(b)];
    // The language serves as an index into the building's titles; a language beyond the list gives
    // an empty sprite name instead of reading past the end.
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
    // Having exactly the price is enough. marks must hold two entries, stars first and coins
    // second.
    bool stars = Stars() >= price.star;
    bool coins = Coins() >= price.coin;
    marks[0]->SetActive(stars);
    marks[1]->SetActive(coins);
    button.interactable = stars && coins;
}

// Coins keep arriving while a panel is open; only the coin side is looked at again.
void RefreshCoins(const std::vector<GameObject*>& marks, Button& button, BuildPrice price) {
    // The star mark keeps its state from opening, but the stars are still counted before the
    // button is enabled, so coins alone cannot unlock it.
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

void Construction::FixedUpdate() {
    // The amounts go in as coin, then star; swapping them would compile and compare the wrong
    // balances.
    if (isBuild) RefreshCoins(gou2, *buildBtn, {coinBuild, starBuild});
    if (isLevelUp) RefreshCoins(gou1, *levelUp, {coinUpgrade, starUpgrade});
}

void Construction::BuildOpen(Build pressed) {
    if (town->InTutorial()) {
        // During the tutorial a press on any other building is dropped before any state changes,
        // so the hand stays where it is.
        if (pressed != kTutorialBuild) return;
        town->PointHandAt(buildBtn->gameObject());
    }
    Play("click");
    isBuild = true;
    build = pressed;
    // One higher than the enum value: value 2 gives index 3, and the picture is then read at index
    // - 1 = 2.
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
    town->backdrop.Open(town->panels.build);
}

void Construction::Building() {
    // Declared before the spend, so the payment and both stored keys fall within its lifetime.
    PrefTransaction building;
    // A refused payment leaves the panel open, the tutorial running and nothing stored.
    if (!Wallet::Spend(BuildPrice{coinBuild, starBuild})) return;
    if (town->InTutorial()) {
        // This has to come before BuildClose, which refuses to close while the tutorial is on.
        town->EndTutorial();
        town->PointHandAt(*town->startGame);
    }
    Play("miss");
    town->ShowBuilt(build);
    // For Bread this is "BreadBuild", the key that has the building standing when the town next
    // starts.
    PlayerPrefs::SetString(BuildKey(build, "Build"), "true");
    PlayerPrefs::SetString(BuildKey(build, "Builds"), "true");
    BuildClose();
}

void Construction::BuildClose() {
    // The tutorial's player has to build the Cheese; the panel cannot be left before.
    if (town->InTutorial()) return;
    Play("click");
    isBuild = false;
    town->backdrop.Close(town->panels.build);
}

void Construction::UpgradeOpen(Build pressed) {
    isLevelUp = true;
    build = pressed;
    upgradeImg->sprite = buildImgs[static_cast<size_t>(pressed)];
    // Filling the panel also sets the price members that Upgrade will charge, so it has to follow
    // the choice of building.
    Renew(build);
    town->backdrop.Open(town->panels.upgrade);
}

void Construction::Renew(Build _build) {
    // A building with no stored grade counts as grade 1, the same default Upgrade uses.
    int grade = PlayerPrefs::GetInt(BuildKey(_build, "Grade"), 1);
    BuildPrice price = UpgradeCost(_build, grade);
    starUpgrade = price.star;
    coinUpgrade = price.coin;
    Language language = Localization::Current();
    upgradeTitle->sprite = Title(_build);
    upgradeName->text = LocalizationManager::Translate(TownTexts::NameKey(_build));
    gradeOld->text = TownTexts::Grade(language, grade);
    // The addition saturates, so a grade at the integer limit shows itself again instead of
    // overflowing.
    gradeNew->text = TownTexts::Grade(language, SaturatingAdd(grade, 1));
    int income = IncomeOf(_build);
    incomeOld->text = TownTexts::Income(language, income);
    incomeNew->text = TownTexts::IncomeNext(SaturatingAdd(income, 1));
    gameTime->text = "+" + std::to_string(TimeBonus::Next()) + "/s";
    starNumber->text = Times(starUpgrade);
    coinNumber->text = Times(coinUpgrade);
    ShowAffordable(gou1, *levelUp, price);
}

void Construction::Upgrade() {
    PrefTransaction upgrade;
    // Charges the price set by the last Renew, the one the player saw, rather than working it out
    // again.
    if (!Wallet::Spend(BuildPrice{coinUpgrade, starUpgrade})) return;
    AdMiddleware* ads = AdMiddleware::_adMiddleware;
    // Draws 5 to 9 pass, five in ten; the ad also needs a middleware that has one loaded.
    if (Random::Range(0, 9) >= kInterstitialFromDraw && ads && ads->AdIsLoaded())
        ads->ShowInterstitialAd();
    Play("miss");
    std::string gradeKey = BuildKey(build, "Grade");
    std::string incomeKey = BuildKey(build, "Income");
    // A first upgrade reads the default 1 and stores 2.
    PlayerPrefs::SetInt(gradeKey, SaturatingAdd(PlayerPrefs::GetInt(gradeKey, 1), 1));
    PlayerPrefs::SetInt(incomeKey, SaturatingAdd(PlayerPrefs::GetInt(incomeKey, 1), 1));
    TimeBonus::Grow();
    // The panel stays open, so the new grade's price must replace the old one before another
    // press. It runs after the stores and TimeBonus::Grow because it reads their results.
    Renew(build);
}

void Construction::UpgradeClose() {
    Play("click");
    isLevelUp = false;
    town->backdrop.Close(town->panels.upgrade);
}

}  // namespace bt
