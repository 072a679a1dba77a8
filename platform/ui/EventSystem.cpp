/*
 * Turns the pointer state polled each frame into button presses, list drags and wheel scrolling. A
 * press records the button and scroll view under it, movement may turn it into a drag, and the
 * release either ends that drag or presses the button. What it remembers between frames is held
 * through weak references, so objects destroyed in mid-gesture simply drop out.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

namespace bt {

namespace {
Weak<EventSystem> currentSystem;

// A disabled component doesn't stop the search; it goes on to the next ancestor.
template <class T>
T* InSelfOrAncestors(GameObject* o) {
    for (; o; o = o->parent())
        if (auto* t = o->GetComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    if (EventSystem* e = currentSystem.get()) return e;
    // Before its Awake has run (the frame it was built in), find it in the scene.
    return Engine::HasCurrent() ? FindObjectOfType<EventSystem>() : nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return selected_.get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    selected_ = object;
}

void EventSystem::Awake() {
    currentSystem = this;
}

void EventSystem::OnDestroy() {
    // Another event system may have woken since and taken the slot; only the current holder clears
    // it.
    if (currentSystem.get() == this) currentSystem.reset();
}

Graphic* EventSystem::Raycast(Vec2 screenPoint) {
    auto canvases = Canvas::Sorted(false);
    // Sorted gives draw order, so the front canvas is asked first by going backwards.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = (*it)->Raycast(screenPoint)) return hit;
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    // On the down frame our own Update may not have run yet, so look afresh.
    if (Input::GetMouseButtonDown()) return Raycast(Input::mousePosition()) != nullptr;
    // Tracking may already have ended on the release frame, so the answer recorded at the press
    // still holds for that frame.
    if (tracking_ || Input::GetMouseButtonUp()) return pressOnUI_;
    return Raycast(Input::mousePosition()) != nullptr;
}

void EventSystem::Update() {
    if (Input::pointerClaimed()) {
        DropGesture();
        return;
    }
    Vec2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown()) PointerDown(p);
    // Runs on the release frame too, ahead of PointerUp, so a last jump past the threshold counts
    // as a drag and not as a press.
    if (tracking_ && (Input::GetMouseButton() || Input::GetMouseButtonUp())) PointerHeld(p);
    if (tracking_ && Input::GetMouseButtonUp()) PointerUp(p);
    if (float wheel = Input::wheelDelta(); wheel != 0)
        if (Graphic* hit = Raycast(p))
            if (auto* scroll = InSelfOrAncestors<ScrollRect>(&hit->gameObject()))
                scroll->Scroll(wheel);
}

void EventSystem::PointerDown(Vec2 screenPoint) {
    // A release we never saw (focus lost mid-drag) must not leave a list stuck in its drag.
    DropGesture();
    Graphic* hit = Raycast(screenPoint);
    GameObject* target = hit ? &hit->gameObject() : nullptr;
    pressOnUI_ = hit != nullptr;
    // Both are kept, because only later movement decides between pressing the button and dragging
    // the list around it.
    pressedButton_ = InSelfOrAncestors<Button>(target);
    pressedScroll_ = InSelfOrAncestors<ScrollRect>(target);
    downAt_ = screenPoint;
    tracking_ = true;
    dragging_ = false;
}

void EventSystem::PointerHeld(Vec2 screenPoint) {
    ScrollRect* scroll = pressedScroll_.get();
    // Without a scroll view no drag can start, so however far the pointer strays, the release
    // position alone decides.
    if (!scroll) return;
    if (!dragging_ && (screenPoint - downAt_).Length() >= dragThreshold) {
        dragging_ = true;
        // From where the finger went down, so the content keeps up with it.
        scroll->BeginDrag(downAt_);
    }
    if (dragging_) scroll->Drag(screenPoint);
}

void EventSystem::DropGesture() {
    // The drag has to be ended before the reference to its scroll view is reset.
    if (ScrollRect* scroll = pressedScroll_.get(); scroll && dragging_) scroll->EndDrag();
    pressedButton_.reset();
    pressedScroll_.reset();
    tracking_ = false;
    dragging_ = false;
}

void EventSystem::PointerUp(Vec2 screenPoint) {
    tracking_ = false;
    if (dragging_) {
        dragging_ = false;
        if (ScrollRect* scroll = pressedScroll_.get()) scroll->EndDrag();
        return;
    }
    Button* button = pressedButton_.get();
    if (!button) return;
    // Looks again at what is on top now: a button that has been covered or left since the press is
    // not pressed.
    Graphic* hit = Raycast(screenPoint);
    if (hit && InSelfOrAncestors<Button>(&hit->gameObject()) == button) button->Press();
}

}  // namespace bt
