#pragma once

#include <string>

namespace bt {

class Canvas;
class EventSystem;
class GameObject;
class RectTransform;

// Builders' shortcuts for UI objects: every one carries a RectTransform.
class UI {
  public:
    // A UI object under `parent` (nullptr: a root of the scene being built).
    static RectTransform& Create(std::string name, GameObject* parent = nullptr);
    static RectTransform& Create(std::string name, RectTransform& parent);
    // A root canvas filling the screen.
    static Canvas& CreateCanvas(std::string name, bool behindWorld = false, int sortingOrder = 0);
    // The scene's event system, on an object named "EventSystem".
    static EventSystem& CreateEventSystem();
};

}  // namespace bt
