#pragma once

#include <vector>

namespace bt {

class GameObject;
class RectTransform;

// Makes the town's built buildings earn. Each building (an object named after its building and
// active only while it is built; its clips may sit on it or on its parent) gets its income pop-ups
// and collect bubbles; the bubbles drift in a layer laid over the town under `root`, above
// everything placed there so far, and fly to `coin` when they are collected.
void AddIncome(RectTransform& root, const std::vector<GameObject*>& buildings, GameObject& coin);

}  // namespace bt
