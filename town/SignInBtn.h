#pragma once

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

class GameObject;
class Image;
class Text;

// One day entry of the sign-in panel: its look for today's claimable day (a pulse that draws
// the eye to it) and for a claimed day (the tick). The last day's entry has its own wider looks.
class SignInBtn : public Component {
  public:
    static constexpr int kClaimable = 1;
    static constexpr int kClaimed = 2;

    TweenHandle sq;             // the claimable pulse, on scaled time
    Image* img = nullptr;       // the entry's card
    GameObject* get = nullptr;  // the claimed tick
    Text* text = nullptr;       // the day caption, whose colour follows the state
    bool lastDay = false;       // told by the panel that lays the days out

    // kClaimable or kClaimed; any other state changes nothing.
    void UpdateSignBtn(int state);

  private:
    void Pulse();
};

}  // namespace bt
