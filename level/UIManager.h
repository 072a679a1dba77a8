#pragma once

#include <string>

#include "platform/core/Component.h"

namespace bt {

// The level's heads-up display and the holder of the level-wide flags that the bricks, balls,
// arena and menus read and write.
class UIManager : public Component {
  public:
    static inline UIManager* Instance = nullptr;

    bool gameOver = false;   // set once by whichever ending comes first
    bool gameStart = false;  // the level clock runs
    bool isFlame = false;    // a flame ball is burning
    int starNum = 3;         // stars the player would earn now
    int num = 0;             // the ball kind this level introduces (a Prop_Type value)
    std::string starEffect = "starEffect";  // template created at each revealed star

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace bt
