#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

class GameObject;
class Image;

// The level's panels and their buttons: builds every panel animation once (paused, kept, on
// unscaled time) and opens and closes panels with them.
class GameBtnManager : public Component {
  public:
    static inline GameBtnManager* Instance = nullptr;

    std::vector<Image*> starImg;  // the win panel's stars, in order
    GameObject* win = nullptr;
    GameObject* lose = nullptr;
    GameObject* addPower = nullptr;  // the extra-energy panel
    Image* panel = nullptr;          // the backdrop that dims the level behind a panel

    TweenHandle panelOpenTween;
    TweenHandle panelCloseTween;
    TweenHandle winOpenTween;
    TweenHandle loseOpenTween;
    TweenHandle addPowerOpenTween;
    TweenHandle addPowerCloseTween;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the backdrop and the panel and replays their open animations.
    void OpenPanel(GameObject* target, TweenHandle& openTween);
    // Fades the backdrop out and replays the panel's close animation, which hides it.
    void ClosePanel(TweenHandle& closeTween);

    void Again();
    void Continue();
    void Home();
    void AddPowerClose();

  private:
    static TweenHandle Keep(TweenHandle tween);
    // Spends one energy and loads the scene, or offers energy when there is none.
    void SpendEnergyAndLoad(const std::string& scene);
};

}  // namespace bt
