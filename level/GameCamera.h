#pragma once

#include "platform/core/InstanceSlot.h"
#include "platform/core/Vec.h"

namespace bt {

class GameObject;

// On the level's camera: brings in the level's brick field, then fits the view so the visible
// width is the same on every screen, keeping the paddle at its distance from the bottom edge; it
// fits again whenever the screen's frame changes size.
class GameCamera : public InstanceSlot<GameCamera> {
  public:
    float orthographicsize = 5;       // half the visible height the layout was made for
    float init_aspect_ratio = 0.56f;  // width / height the layout was made for
    float screenHeight = 0;
    float screenWidth = 0;
    float fact_aspect_ratio = 0;
    float gap = 0;
    GameObject* plate = nullptr;  // the paddle; the fit moves and scales the holder it hangs on
    GameObject* block = nullptr;

    void Start() override;
    void Update() override;

  private:
    void Fit();

    // The layout's own place and sizes, so that every fit starts from them and refits never add
    // up.
    Vec3 plateAt_;
    Vec3 plateScale_;
    Vec3 blockAt_;
    Vec3 blockScale_;
    // The field's top edge above the block's origin, and its room under the HUD, world units as
    // laid out.
    float fieldTop_ = 0;
    float fieldRoom_ = 0;
};

}  // namespace bt
