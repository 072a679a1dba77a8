/*
 * Each RectTransform object made here goes through the first Create, which adds the component
 * straight after making the object. CreateCanvas builds on it, while the event system goes to
 * GameObject directly.
 */
#include "platform/ui/UI.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace bt {

RectTransform& UI::Create(std::string name, GameObject* parent) {
    return GameObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

// A reference rules out the null parent that makes a root.
RectTransform& UI::Create(std::string name, RectTransform& parent) {
    return Create(std::move(name), &parent.gameObject());
}

Canvas& UI::CreateCanvas(std::string name, bool behindWorld, int sortingOrder) {
    RectTransform& rt = Create(std::move(name));
    rt.SetAnchorsStretch();
    auto& canvas = rt.gameObject().AddComponent<Canvas>();
    canvas.behindWorld = behindWorld;
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

EventSystem& UI::CreateEventSystem() {
    return GameObject::Create("EventSystem").AddComponent<EventSystem>();
}

}  // namespace bt
