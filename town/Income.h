#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/Build.h"

namespace bt {

class Animator;
class EarningsFloat;

// A built building's earnings while the town is on screen: an income pop-up every second, which
// pays the building's income, and a collect bubble every 10 to 20 seconds. It also marks the
// building as producing for the level that follows.
class Income : public Component {
  public:
    // Untapped bubbles of one building on screen at once; when another is due the oldest goes.
    static constexpr size_t kMostBubbles = 3;

    float time = 0;                     // seconds since the last pop-up
    float timer = 0;                    // seconds since the last bubble
    int times = 10;                     // seconds between the last bubble and the next
    Animator* ani = nullptr;            // the building's animation, set working while it produces
    std::string income = "income";      // template of the income pop-up
    std::string coinImg = "coinImg";    // template of the collect bubble
    GameObject* coinManager = nullptr;  // the layer bubbles drift in
    GameObject* coin = nullptr;         // the coin counter's icon, where collected coins fly
    Build build = Build::Bread;         // the building that earns, told by its builder

    void Awake() override;
    void FixedUpdate() override;

  private:
    void PopUp();
    void ReleaseBubble();
    std::vector<Weak<EarningsFloat>> bubbles_;  // released and not yet tapped, oldest first
};

}  // namespace bt
