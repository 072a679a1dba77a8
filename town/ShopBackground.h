#pragma once

#include <string>
#include <vector>

#include "town/ShopSkins.h"

namespace bt {

// The level background shop: its entries under backgroundContent, bought with coins, stars or
// three rewarded ads (BackgroundBuy); the background in use is saved as "BackgroundSkin" for the
// next level.
class ShopBackground : public ShopSkins {
  public:
    static inline ShopBackground* Instance = nullptr;

    GameObject*& backgroundContent = content;
    std::vector<GameObject*>& backgroundButtonList = buttonList;
    std::vector<Text*>& backgroundTextList = textList;
    std::vector<Button*>& backgroundBtnList = btnList;
    std::vector<Image*>& backgroundImageList = imageList;
    std::vector<Outline*>& backgroundOutList = outList;
    int& usingBackgroundNum = usingNum;

    ShopBackground();

    void Awake() override;
    void OnDestroy() override;

    void UnlockBackground() { Unlock(); }
    void UseBackground() { Use(); }
};

}  // namespace bt
