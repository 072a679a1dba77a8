/*
 * Prepares the scene's shared tables in stages and reads saved progress on request. The
 * constructor builds the sprite path lists and sizes the ball texts, then Start fills the shop
 * prices and the language names and loads the texts of the current language. The balance readers
 * go through Wallet and keep no copy, so they follow each change at once.
 */
#include "state/DataManager.h"

#include "platform/misc/Publisher.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/BallKinds.h"
#include "state/CurrentLanguage.h"
#include "state/NumberedSprites.h"
#include "state/PrefKeys.h"
#include "state/PropTexts.h"
#include "state/Wallet.h"

namespace bt {
namespace {

std::vector<std::string> BallSprites() {
    std::vector<std::string> paths;
    for (const BallKind& kind : kBallKinds) paths.emplace_back(kind.ballSprite);
    return paths;
}

}  // namespace

// Members are initialized in the order the header declares them. backgroundShop has to stay
// declared above progressBar0, progressBar1 and top, because its count sizes them. That count
// comes from the shop's config, so it is right before FillPrices has run.
DataManager::DataManager()
    : block(NumberedSprites("sprites/block/block", 6)),
      ball(BallSprites()),
      signState(NumberedSprites("sprites/sign/signState", 6)),
      upgradeTitle{NumberedSprites("sprites/upgrade/breadTitle", 3),
                   NumberedSprites("sprites/upgrade/hamburgerTitle", 3),
                   NumberedSprites("sprites/upgrade/cheeseTitle", 3),
                   NumberedSprites("sprites/upgrade/sugarTitle", 3)},
      plateImg{"sprites/shop/priceAd.svg", "sprites/shop/priceCoin.svg",
               "sprites/shop/priceStar.svg"},
      progressBar0(NumberedSprites("sprites/hud/progressBar0_", backgroundShop.count())),
      progressBar1(NumberedSprites("sprites/hud/progressBar1_", backgroundShop.count())),
      top(NumberedSprites("sprites/hud/top", backgroundShop.count())),
      // Blank until the first LanguageSwitch, so a reader never indexes past the end.
      propExplanation(kPropTypeCount),
      propTitle(kPropTypeCount) {}

void DataManager::Awake() {
    // This override replaces the base version, so the base Awake has to be called explicitly.
    InstanceSlot::Awake();
    Publisher::Setup();
}

void DataManager::Start() {
    plateShop.FillPrices();
    backgroundShop.FillPrices();
    // The order must match LanguageListIndex, not the Language values: English is value 1 but
    // stands at position 0.
    language = {"ENGLISH", "中文", "لغة عربية"};
    index = LanguageListIndex(CurrentLanguage::Get());
    LanguageSwitch();
}

int DataManager::ReadCoinData() const {
    return Wallet::Get(Balance::Coin);
}
int DataManager::ReadPowerData() const {
    return Wallet::Get(Balance::Power);
}
int DataManager::ReadStarData() const {
    return Wallet::Get(Balance::Star);
}
int DataManager::ReadLevelData() const {
    // A number with no level file behind it reads as the first level, so the game goes on.
    int level = PlayerPrefs::GetInt(keys::Level, 1);
    // Only the result is corrected, the store keeps its number: 100 stays 100, while 0 and 101
    // both give 1.
    return level >= 1 && level <= kLevelCount ? level : 1;
}

void DataManager::LanguageSwitch() {
    const PropTextTable* texts = FindPropTexts(static_cast<int>(CurrentLanguage::Get()));
    if (texts == nullptr) return;
    propTitle.assign(texts->titles.begin(), texts->titles.end());
    propExplanation.assign(texts->explanations.begin(), texts->explanations.end());
}

}  // namespace bt
