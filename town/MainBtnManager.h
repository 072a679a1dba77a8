#pragma once

#include <array>
#include <string>
#include <vector>

#include "ads/AdRegistration.h"
#include "platform/core/InstanceSlot.h"
#include "platform/tween/TweenHandle.h"
#include "presentation/AnimatedPanel.h"
#include "state/Build.h"
#include "town/ShopLayout.h"

namespace bt {

class Button;
class Construction;
class GameObject;
class Image;
class ScrollRect;
class Text;

// The town screen: its counters, the first-run tutorial, the buildings' looks, the start button,
// the ad-paid coins and energy, the reward fly-in, and opening and closing every town panel.
class MainBtnManager : public InstanceSlot<MainBtnManager> {
  public:
    // The town's animated panels and the backdrop they open over. Fields further down are the
    // design's names for their parts.
    struct Panels {
        AnimatedPanel build;
        AnimatedPanel upgrade;
        AnimatedPanel addCoin;
        AnimatedPanel addPower;
        AnimatedPanel sign;
        AnimatedPanel prop;  // the ball gallery
        AnimatedPanel set;
    } panels;
    PanelBackdrop backdrop;

    // Counters and the backdrop behind every animated panel.
    Text* powerNum = nullptr;  // energy followed by "/10", or the countdown while there is none
    Text* coinNum = nullptr;
    Text* starNum = nullptr;
    Image*& panel = backdrop.image;

    Construction* construction = nullptr;  // the build and upgrade panels' controller
    GameObject*& upgrade = panels.upgrade.root;
    GameObject*& buildPanel = panels.build.root;

    // Each building's unbuilt lot and its built look, in Build order.
    std::array<GameObject*, kBuilds.size()> unbuiltLooks{};
    std::array<GameObject*, kBuilds.size()> builtLooks{};
    GameObject*& bread = unbuiltLooks[BuildIndex(Build::Bread)];
    GameObject*& hamburger = unbuiltLooks[BuildIndex(Build::Hamburger)];
    GameObject*& cheese = unbuiltLooks[BuildIndex(Build::Cheese)];
    GameObject*& sugar = unbuiltLooks[BuildIndex(Build::Sugar)];
    GameObject*& breads = builtLooks[BuildIndex(Build::Bread)];
    GameObject*& hamburgers = builtLooks[BuildIndex(Build::Hamburger)];
    GameObject*& cheeses = builtLooks[BuildIndex(Build::Cheese)];
    GameObject*& sugars = builtLooks[BuildIndex(Build::Sugar)];

    // The other panels.
    GameObject*& sign = panels.sign.root;
    GameObject*& addCoin = panels.addCoin.root;
    GameObject*& addPower = panels.addPower.root;
    GameObject*& propPanel = panels.prop.root;
    GameObject*& set = panels.set.root;
    // The skin shop, shown and hidden without animation; it switches its own tabs.
    ShopLayout shopScreen;
    GameObject*& shop = shopScreen.shop;
    GameObject*& plateAfter = shopScreen.plateAfter;
    GameObject*& plateForward = shopScreen.plateForward;
    GameObject*& backgroundAfter = shopScreen.backgroundAfter;
    GameObject*& backgroundForward = shopScreen.backgroundForward;
    GameObject*& plateScrollRect = shopScreen.plateScrollRect;
    GameObject*& backgroundScrollRect = shopScreen.backgroundScrollRect;
    ScrollRect* propSr = nullptr;  // the gallery's list, scrollable only once it is fully open
    GameObject* openProp = nullptr;
    std::vector<Text*> signDayNum;

    Image* hand = nullptr;  // the tutorial's pointer
    GameObject* startGame = nullptr;
    std::vector<Button*> btn;  // the rewarded-ad buttons, each with its not-ready marker last

    // The reward fly-in: icon templates, the counters they land on and where they are drawn.
    std::string cashImgTemplate = "cashImgTemplate";
    std::string starImgTemplate = "starImgTemplate";
    std::string powerImgTemplate = "powerImgTemplate";
    GameObject* cashText = nullptr;
    GameObject* starText = nullptr;
    GameObject* powerText = nullptr;
    GameObject* canvas = nullptr;
    float radius = 1.5f;  // of the burst, world units

    float f = 0;  // the energy countdown's remaining seconds while it runs

    TweenHandle& panelOpenTween = backdrop.open;
    TweenHandle& panelCloseTween = backdrop.close;
    TweenHandle& addCoinOpenTween = panels.addCoin.open;
    TweenHandle& addCoinCloseTween = panels.addCoin.close;
    TweenHandle& setOpenTween = panels.set.open;
    TweenHandle& setCloseTween = panels.set.close;
    TweenHandle& signOpenTween = panels.sign.open;
    TweenHandle& signCloseTween = panels.sign.close;
    TweenHandle& upgradeOpenTween = panels.upgrade.open;
    TweenHandle& upgradeCloseTween = panels.upgrade.close;
    TweenHandle& addPowerOpenTween = panels.addPower.open;
    TweenHandle& addPowerCloseTween = panels.addPower.close;
    TweenHandle& buildOpenTween = panels.build.open;
    TweenHandle& buildCloseTween = panels.build.close;
    TweenHandle& propOpenTween = panels.prop.open;
    TweenHandle& propCloseTween = panels.prop.close;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Spends one energy and enters a level; with none left it offers energy instead.
    void StartGame();

    // The first visit: only the tutorial's building can be built, and the pointer shows how.
    [[nodiscard]] bool InTutorial() const;
    void EndTutorial();
    void PointHandAt(const GameObject& target);
    // Swaps the building's lot for its built look.
    void ShowBuilt(Build b);

    void AddCoinOpen();
    // Asks for a rewarded ad that pays 300 coins.
    void AddCoin();
    void AddCoinAd();
    void AddCoinClose();
    // Asks for a rewarded ad that fills the energy.
    void AddPower();
    void AddPowerAd();
    void AddPowerClose();

    void SignOpen();
    void SignClose();
    void PropOpen();
    void PropClose();
    void ShopOpen();
    void ShopClose();
    void ShopPlate();
    void ShopBackground();
    void Set();
    void SetClose();

    // Ten copies of the icon template `obj` burst out of the middle of the screen and fly one
    // after another to `text`, on unscaled time. The balance itself is the caller's to change.
    void CashFlyAni(const std::string& obj, GameObject* text);

  private:
    void BuildTweens();
    void RestoreBuildings();
    void RunCountdown();
    AdRegistration adRegistration_;  // pays the coin and energy ads while the town lives
};

}  // namespace bt
