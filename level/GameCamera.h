#pragma once

#include "platform/core/Component.h"

namespace bt {

class GameObject;

// On the level's camera: brings in the level's brick field, then fits the view so the visible
// width is the same on every screen, keeping the paddle at its distance from the bottom edge.
class GameCamera : public Component {
  public:
    static inline GameCamera* Instance = nullptr;

    float orthographicsize = 5;       // half the visible height the layout was made for
    float init_aspect_ratio = 0.56f;  // width / height the layout was made for
    float screenHeight = 0;
    float screenWidth = 0;
    float fact_aspect_ratio = 0;
    float gap = 0;
    GameObject* plate = nullptr;
    GameObject* block = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Fit();
};

}  // namespace bt
