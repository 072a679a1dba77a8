#pragma once

#include <string>
#include <vector>

#include "ads/AdRegistration.h"
#include "level/LevelState.h"
#include "level/PaddleSize.h"
#include "platform/core/InstanceSlot.h"
#include "platform/tween/TweenHandle.h"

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
    std::vector<Image*> starImg;  // the win panel's stars, in order
    GameObject* set = nullptr;    // the settings panel, with its SettingsPanel
    GameObject* win = nullptr;
    GameObject* lose = nullptr;
    GameObject* explanation = nullptr;  // the help panel of a newly introduced ball kind
    GameObject* addPower = nullptr;     // the extra-energy panel
    GameObject* plate = nullptr;        // the paddle
    GameObject* easy = nullptr;         // the easy-mode offer
    std::string eff = "eff";            // template of the easy-mode effect on the paddle
    Image* panel = nullptr;             // the backdrop that dims the level behind a panel

    TweenHandle panelOpenTween;
    TweenHandle panelCloseTween;
    TweenHandle setOpenTween;
    TweenHandle setCloseTween;
    TweenHandle winOpenTween;
    TweenHandle loseOpenTween;
    TweenHandle explanationOpenTween;
    TweenHandle explanationCloseTween;
    TweenHandle addPowerOpenTween;
    TweenHandle addPowerCloseTween;
    TweenHandle easyOpenTween;
    TweenHandle easyCloseTween;

    BoxCollider2D* bc = nullptr;  // the paddle's collision box
    float scale = 1;              // the paddle's base scale; larger in easy mode
    float bcSize = kPlateSize.x;  // the base width of the paddle's collision box
    std::vector<Button*> btn;     // the rewarded-ad buttons, each with its not-ready marker last

    void Awake() override;
    void Start() override;
    void Update() override;

    // Shows the backdrop and the panel and replays their open animations.
    void OpenPanel(GameObject* target, TweenHandle& openTween);
    // Fades the backdrop out and replays the panel's close animation, which hides it.
    void ClosePanel(TweenHandle& closeTween);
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
