#pragma once

#include <string>
#include <vector>

#include "ads/AdRegistration.h"
#include "level/LevelState.h"
#include "level/PaddleSize.h"
#include "platform/core/InstanceSlot.h"
#include "platform/tween/TweenHandle.h"
#include "presentation/AnimatedPanel.h"

namespace bt {

class BoxCollider2D;
class Button;
class GameObject;
class Image;

// The level's panels and their buttons: builds every panel animation once (paused, kept, on
// unscaled time), offers easy mode as each level opens, and answers retry, next level, home,
// the help and extra-energy panels and the settings panel, which holds the level still while it
// is open. The back button (Esc) opens and closes the settings panel.
class GameBtnManager : public InstanceSlot<GameBtnManager> {
  public:
    // The level's panels with their animations, and the backdrop they open over. The fields
    // after them are the design's names for their parts.
    struct Panels {
        AnimatedPanel set;          // the settings panel, with its SettingsPanel
        AnimatedPanel win;          // opens only
        AnimatedPanel lose;         // opens only
        AnimatedPanel explanation;  // the help panel of a newly introduced ball kind
        AnimatedPanel addPower;     // the extra-energy panel
        AnimatedPanel easy;         // the easy-mode offer
    } panels;
    PanelBackdrop backdrop;

    GameObject*& set = panels.set.root;
    GameObject*& win = panels.win.root;
    GameObject*& lose = panels.lose.root;
    GameObject*& explanation = panels.explanation.root;
    GameObject*& addPower = panels.addPower.root;
    GameObject*& easy = panels.easy.root;
    Image*& panel = backdrop.image;
    TweenHandle& panelOpenTween = backdrop.open;
    TweenHandle& panelCloseTween = backdrop.close;
    TweenHandle& setOpenTween = panels.set.open;
    TweenHandle& setCloseTween = panels.set.close;
    TweenHandle& winOpenTween = panels.win.open;
    TweenHandle& loseOpenTween = panels.lose.open;
    TweenHandle& explanationOpenTween = panels.explanation.open;
    TweenHandle& explanationCloseTween = panels.explanation.close;
    TweenHandle& addPowerOpenTween = panels.addPower.open;
    TweenHandle& addPowerCloseTween = panels.addPower.close;
    TweenHandle& easyOpenTween = panels.easy.open;
    TweenHandle& easyCloseTween = panels.easy.close;

    std::vector<Image*> starImg;  // the win panel's stars, in order
    GameObject* plate = nullptr;  // the paddle
    std::string eff = "eff";      // template of the easy-mode effect on the paddle

    BoxCollider2D* bc = nullptr;  // the paddle's collision box
    float scale = 1;              // the paddle's base scale; larger in easy mode
    float bcSize = kPlateSize.x;  // the base width of the paddle's collision box
    std::vector<Button*> btn;     // the rewarded-ad buttons, each with its not-ready marker last

    void Awake() override;
    void Start() override;
    void Update() override;

    // Shows the backdrop and the panel and replays their open animations.
    void OpenPanel(AnimatedPanel& shown) { backdrop.Open(shown); }
    // Fades the backdrop out and replays the panel's close animation, which hides it.
    void ClosePanel(AnimatedPanel& shown) { backdrop.Close(shown); }
    // The level is over: a lost level's panel opens now; a won level's opens a second later with
    // its star show (BlockManager::Win).
    void LevelEnded(LevelState::Phase outcome);

    // Asks for a rewarded ad that widens the paddle for this level.
    void Easy();
    // The easy-mode ad was watched: the paddle grows and the level starts.
    void EasyAd();
    void EasyClose();
    void ExplanationClose();
    void Again();
    void Continue();
    void Home();
    // Asks for a rewarded ad that fills the energy bar.
    void AddPower();
    // The energy ad was watched: full energy and a fresh countdown.
    void AddPowerAd();
    void AddPowerClose();
    // Opens the settings panel showing the stored settings; game time stands until SetClose.
    void Set();
    void SetClose();

  private:
    void BuildTweens();
    // Spends one energy and loads the scene, or offers energy when there is none.
    void SpendEnergyAndLoad(int scene);
    AdRegistration adRegistration_;  // pays the energy and easy-mode ads while the level lives
};

}  // namespace bt
