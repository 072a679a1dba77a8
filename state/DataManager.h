#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/InstanceSlot.h"
#include "state/Build.h"
#include "state/SkinShop.h"

namespace bt {

// The scene's data holder: the tables the scene builder fills (sprites, unlock ways), the skin
// prices, the language list and ball-kind texts, and the readers and writers of the most used
// saved values. Other components reach it through Instance.
class DataManager : public InstanceSlot<DataManager> {
  public:
    // Sprite tables hold asset paths under the resource folder.
    std::vector<std::string> block;
    std::vector<std::string> ball;  // by Prop_Type value, as the kind table draws them
    // Sign-in day looks: 1 claimable, 2 claimed (days 1 to 6); 4 and 5 the same for day 7.
    std::vector<std::string> signState;
    // Upgrade panel titles, in Build order, each by Language value.
    std::array<std::vector<std::string>, kBuilds.size()> upgradeTitle;
    std::vector<std::string>& cheeseUpgradeTitle = upgradeTitle[BuildIndex(Build::Cheese)];
    std::vector<std::string>& hamburgerUpgradeTitle = upgradeTitle[BuildIndex(Build::Hamburger)];
    std::vector<std::string>& breadUpgradeTitle = upgradeTitle[BuildIndex(Build::Bread)];
    std::vector<std::string>& sugarUpgradeTitle = upgradeTitle[BuildIndex(Build::Sugar)];
    // Price-kind icons of the skin shops, by unlock way.
    std::vector<std::string> plateImg;
    SkinShop plateShop{SkinShop::kPlate};
    SkinShop backgroundShop{SkinShop::kBackground};
    // Per background skin, except plate which is per paddle skin.
    std::vector<std::string>& background = backgroundShop.look;
    std::vector<std::string>& plate = plateShop.look;
    std::vector<std::string> progressBar0;
    std::vector<std::string> progressBar1;
    std::vector<std::string> top;
    std::vector<std::string> language;
    std::vector<std::string> propExplanation;  // by Prop_Type value, current language
    std::vector<std::string> propTitle;        // by Prop_Type value, current language
    int index = 0;                             // current language's position in `language`
    // The shops' tables under the names the scenes and shops use.
    std::vector<int>& plateUnlockWay = plateShop.unlockWay;
    std::vector<int>& backgroundUnlockWay = backgroundShop.unlockWay;
    std::vector<int>& platePrice = plateShop.price;
    std::vector<int>& backgroundPrice = backgroundShop.price;
    int& usingPlateNum = plateShop.usingNum;
    int& usingBackgroundNum = backgroundShop.usingNum;
    std::vector<int>& plateData = plateShop.data;
    std::vector<int>& backgroundData = backgroundShop.data;
    // Set while the town's building produces, in Build order.
    std::array<bool, kBuilds.size()> producing{};
    bool& isCheese = producing[BuildIndex(Build::Cheese)];
    bool& isHamburger = producing[BuildIndex(Build::Hamburger)];
    bool& isBread = producing[BuildIndex(Build::Bread)];
    bool& isSugar = producing[BuildIndex(Build::Sugar)];

    DataManager();

    void Awake() override;
    void Start() override;

    // Saved balances and progress, with the game's defaults when nothing is saved.
    [[nodiscard]] int ReadCoinData() const;
    [[nodiscard]] int ReadPowerData() const;
    [[nodiscard]] int ReadStarData() const;
    static constexpr int kLevelCount = 100;  // levels 1 to 100; after the last comes the first
    [[nodiscard]] int ReadLevelData() const;

    // Skin states (0 locked, 1 unlocked, 2 in use), as SkinShop keeps them.
    void SaveUnlockPlateData(int plateNum) { plateShop.SaveUnlock(plateNum); }
    void ReplaceUsingPlateData(int lastPlateNum, int newPlateNum) {
        plateShop.ReplaceUsing(lastPlateNum, newPlateNum);
    }
    [[nodiscard]] int ReadPlateData(int plateNum) const { return plateShop.Read(plateNum); }
    void InitializeUsingPlateData() { plateShop.InitializeUsing(); }
    void SaveUnlockBackgroundData(int backgroundNum) { backgroundShop.SaveUnlock(backgroundNum); }
    void ReplaceUsingBackgroundData(int lastBackgroundNum, int newBackgroundNum) {
        backgroundShop.ReplaceUsing(lastBackgroundNum, newBackgroundNum);
    }
    [[nodiscard]] int ReadBackgroundData(int backgroundNum) const {
        return backgroundShop.Read(backgroundNum);
    }
    void InitializeUsingBackgroundData() { backgroundShop.InitializeUsing(); }

    // Refills propTitle and propExplanation for the current language; an unknown language
    // leaves them as they are.
    void LanguageSwitch();
};

}  // namespace bt
