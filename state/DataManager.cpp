#include "state/DataManager.h"

#include "platform/misc/Publisher.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/BallKinds.h"
#include "state/CurrentLanguage.h"
#include "state/PrefKeys.h"
#include "state/PropTexts.h"

namespace bt {
namespace {

constexpr int kSkinCount = 27;

std::vector<std::string> BallSprites() {
    std::vector<std::string> paths;
    for (const BallKind& kind : kBallKinds) paths.emplace_back(kind.ballSprite);
    return paths;
}

// Numbered art: prefix0.svg, prefix1.svg, ...
std::vector<std::string> NumberedSprites(const std::string& prefix, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) paths.push_back(prefix + std::to_string(i) + ".svg");
    return paths;
}

// Free and ad skins cost 0, star prices stay at 100 or below, coin prices are above. Skin 0 is
// the free default, listed as costing 0 coins so that it never asks for an ad.
const std::vector<int> kPlateUnlockWay{1, 1, 0, 2, 1, 2, 1, 1, 0, 1, 2, 1, 2, 0,
                                       1, 2, 1, 1, 2, 1, 0, 0, 2, 1, 1, 2, 1};
const std::vector<int> kBackgroundUnlockWay{1, 1, 0, 2, 0, 1, 2, 1, 0, 2, 1, 0, 1, 2,
                                            0, 1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 1, 2};

const std::vector<int> kPlatePrice{0,   800,  0,   15, 1200, 20,   1500, 1800, 0,
                                   800, 40,   500, 55, 0,    3000, 45,   2500, 2000,
                                   55,  1500, 0,   0,  50,   1500, 2000, 35,   1000};
const std::vector<int> kBackgroundPrice{0,  1500, 0,  50,   0,  2500, 25,   2000, 0,
                                        60, 4000, 0,  6000, 80, 0,    4500, 50,   3500,
                                        0,  2500, 40, 3000, 0,  35,   2000, 4500, 60};

constexpr std::string_view kPlateKey = "plate";
constexpr std::string_view kBackgroundKey = "background";

}  // namespace

DataManager::DataManager()
    : block(NumberedSprites("sprites/block/block", 6)),
      ball(BallSprites()),
      signState(NumberedSprites("sprites/sign/signState", 6)),
      cheeseUpgradeTitle(NumberedSprites("sprites/upgrade/cheeseTitle", 3)),
      hamburgerUpgradeTitle(NumberedSprites("sprites/upgrade/hamburgerTitle", 3)),
      breadUpgradeTitle(NumberedSprites("sprites/upgrade/breadTitle", 3)),
      sugarUpgradeTitle(NumberedSprites("sprites/upgrade/sugarTitle", 3)),
      plateImg{"sprites/shop/priceAd.svg", "sprites/shop/priceCoin.svg",
               "sprites/shop/priceStar.svg"},
      background(NumberedSprites("sprites/background/background", kSkinCount)),
      plate(NumberedSprites("sprites/plate/plate", kSkinCount)),
      progressBar0(NumberedSprites("sprites/hud/progressBar0_", kSkinCount)),
      progressBar1(NumberedSprites("sprites/hud/progressBar1_", kSkinCount)),
      top(NumberedSprites("sprites/hud/top", kSkinCount)),
      // Blank until the first LanguageSwitch, so a reader never indexes past the end.
      propExplanation(kPropTypeCount),
      propTitle(kPropTypeCount),
      plateUnlockWay(kPlateUnlockWay),
      backgroundUnlockWay(kBackgroundUnlockWay) {}

void DataManager::Awake() {
    Instance = this;
    Publisher::Setup();
}

void DataManager::Start() {
    platePrice = kPlatePrice;
    backgroundPrice = kBackgroundPrice;
    language = {"ENGLISH", "中文", "لغة عربية"};
    index = LanguageListIndex(CurrentLanguage::Get());
    LanguageSwitch();
}

void DataManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

int DataManager::ReadCoinData() const {
    return PlayerPrefs::GetInt(keys::Coin, 0);
}
int DataManager::ReadPowerData() const {
    return PlayerPrefs::GetInt(keys::Power, 10);
}
int DataManager::ReadStarData() const {
    return PlayerPrefs::GetInt(keys::Star, 0);
}
int DataManager::ReadLevelData() const {
    return PlayerPrefs::GetInt(keys::Level, 1);
}

void DataManager::SaveUnlockPlateData(int plateNum) {
    PlayerPrefs::SetInt(IndexedKey(kPlateKey, plateNum), 1);
}

void DataManager::ReplaceUsingPlateData(int lastPlateNum, int newPlateNum) {
    PlayerPrefs::SetInt(IndexedKey(kPlateKey, lastPlateNum), 1);
    PlayerPrefs::SetInt(IndexedKey(kPlateKey, newPlateNum), 2);
}

int DataManager::ReadPlateData(int plateNum) const {
    return PlayerPrefs::GetInt(IndexedKey(kPlateKey, plateNum), 0);
}

void DataManager::InitializeUsingPlateData() {
    PlayerPrefs::SetInt(IndexedKey(kPlateKey, 0), 2);
}

void DataManager::SaveUnlockBackgroundData(int backgroundNum) {
    PlayerPrefs::SetInt(IndexedKey(kBackgroundKey, backgroundNum), 1);
}

void DataManager::ReplaceUsingBackgroundData(int lastBackgroundNum, int newBackgroundNum) {
    PlayerPrefs::SetInt(IndexedKey(kBackgroundKey, lastBackgroundNum), 1);
    PlayerPrefs::SetInt(IndexedKey(kBackgroundKey, newBackgroundNum), 2);
}

int DataManager::ReadBackgroundData(int backgroundNum) const {
    return PlayerPrefs::GetInt(IndexedKey(kBackgroundKey, backgroundNum), 0);
}

void DataManager::InitializeUsingBackgroundData() {
    PlayerPrefs::SetInt(IndexedKey(kBackgroundKey, 0), 2);
}

void DataManager::LanguageSwitch() {
    const PropTextTable* texts = FindPropTexts(static_cast<int>(CurrentLanguage::Get()));
    if (texts == nullptr) return;
    propTitle.assign(texts->titles.begin(), texts->titles.end());
    propExplanation.assign(texts->explanations.begin(), texts->explanations.end());
}

}  // namespace bt
