#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace bt {

class Button;
class GameObject;
class Graphic;
class ScrollRect;

// Routes the primary pointer to the UI in front of the world and remembers the selected object.
// A press starts on the topmost raycast target of the front canvases (highest sortingOrder first,
// then the last drawn); the Button on that object or its nearest ancestor is pressed on release
// if the pointer is still over it and no drag started. Moving past dragThreshold while over a
// scroll view drags it instead. One per scene; it runs whatever the time scale, so paused
// panels still take taps. A gesture a layer over the game has claimed (Input::ClaimPointer) is
// dropped: no press, no drag.
class EventSystem : public Component {
  public:
    float dragThreshold = 10;  // screen pixels

    // The event system of the running scene, or nullptr.
    [[nodiscard]] static EventSystem* current();

    // The object pressed last: buttons serving several entries read it in their handler.
    [[nodiscard]] GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* object);

    // Whether the pointer is over a raycast target of a front canvas, or (held down or just
    // released) went down on one: world input should leave such touches alone.
    [[nodiscard]] bool IsPointerOverUI() const;

    // The topmost raycast target of the front canvases at a screen point, or nullptr.
    [[nodiscard]] static Graphic* Raycast(Vec2 screenPoint);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void PointerDown(Vec2 screenPoint);
    void PointerHeld(Vec2 screenPoint);
    void PointerUp(Vec2 screenPoint);
    void DropGesture();

    Weak<GameObject> selected_;
    Weak<Button> pressedButton_;
    Weak<ScrollRect> pressedScroll_;
    Vec2 downAt_{};
    bool tracking_ = false;
    bool dragging_ = false;
    bool pressOnUI_ = false;
};

}  // namespace bt
