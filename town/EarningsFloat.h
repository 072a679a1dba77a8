#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"

namespace bt {

class Text;

// A collect bubble released by a town building. It drifts gently from one random point of the
// screen to the next, whole on screen, until it is tapped; then it pays 5 to 50 coins, which fly
// to the coin counter, and now and then an interstitial ad follows.
class EarningsFloat : public Component {
  public:
    float speed = 120;                      // drift, canvas units per second
    Vec3 targetPosition;                    // the anchored position the bubble drifts to
    bool isIncome = false;                  // tapped and on its way to the counter
    GameObject* bubble = nullptr;           // the bubble's picture, hidden when it is tapped
    std::string incomeText = "incomeText";  // template of the "+N" shown when collected
    GameObject* coin = nullptr;             // the coin counter's icon, where the coins fly

    void Start() override;
    void Update() override;

    // Collects the bubble: bound to its button.
    void Income();
    // Moves one frame's drift toward the target, drawing a new target on arrival.
    void RandomMoveFlower();

  private:
    // The anchored positions at which the whole bubble is on screen.
    struct Area {
        Vec2 min;
        Vec2 max;
    };
    [[nodiscard]] Area OnScreen() const;
    // The area for the screen's frame as it is now, worked out again only when the frame changed.
    const Area& Bounds();
    void DrawTarget(const Area& area);

    Area area_;
    RectI frame_{0, 0, -1, -1};  // the frame area_ was worked out for
};

}  // namespace bt
