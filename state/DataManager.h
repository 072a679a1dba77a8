#pragma once

#include <string>
#include <vector>

#include "platform/core/InstanceSlot.h"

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
    // Upgrade panel titles, by Language value.
    std::vector<std::string> cheeseUpgradeTitle;
    std::vector<std::string> hamburgerUpgradeTitle;
    std::vector<std::string> breadUpgradeTitle;
    std::vector<std::string> sugarUpgradeTitle;
    // Price-kind icons of the skin shops, by unlock way.
    std::vector<std::string> plateImg;
    // Per background skin, except plate which is per paddle skin.
    std::vector<std::string> background;
    std::vector<std::string> plate;
    std::vector<std::string> progressBar0;
    std::vector<std::string> progressBar1;
    std::vector<std::string> top;
    std::vector<std::string> language;
    std::vector<std::string> propExplanation;  // by Prop_Type value, current language
    std::vector<std::string> propTitle;        // by Prop_Type value, current language
    int index = 0;                             // current language's position in `language`
    // How each skin is unlocked: 0 three rewarded ads, 1 coins, 2 stars.
    std::vector<int> plateUnlockWay;
    std::vector<int> backgroundUnlockWay;
    std::vector<int> platePrice;
    std::vector<int> backgroundPrice;
    int usingPlateNum = 0;
    int usingBackgroundNum = 0;
    std::vector<int> plateData;  // the shop's copy of every skin state
    std::vector<int> backgroundData;
    // Set while the town's building of that name produces.
    bool isCheese = false;
    bool isHamburger = false;
    bool isBread = false;
    bool isSugar = false;

    DataManager();

    void Awake() override;
    void Start() override;

    // Saved balances and progress, with the game's defaults when nothing is saved.
    [[nodiscard]] int ReadCoinData() const;
    [[nodiscard]] int ReadPowerData() const;
    [[nodiscard]] int ReadStarData() const;
    [[nodiscard]] int ReadLevelData() const;

    // Skin states: 0 locked, 1 unlocked, 2 in use.
    void SaveUnlockPlateData(int plateNum);
    // The old skin becomes unlocked, then the new one in use (so equal numbers end in use).
    void ReplaceUsingPlateData(int lastPlateNum, int newPlateNum);
    [[nodiscard]] int ReadPlateData(int plateNum) const;
    // Puts paddle skin 0 in use.
    void InitializeUsingPlateData();
    void SaveUnlockBackgroundData(int backgroundNum);
    void ReplaceUsingBackgroundData(int lastBackgroundNum, int newBackgroundNum);
    [[nodiscard]] int ReadBackgroundData(int backgroundNum) const;
    void InitializeUsingBackgroundData();

    // Refills propTitle and propExplanation for the current language; an unknown language
    // leaves them as they are.
    void LanguageSwitch();
};

}  // namespace bt
