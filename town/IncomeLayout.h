#pragma once

#include <vector>

#include "state/Build.h"

namespace bt {

class GameObject;
class RectTransform;

// A building that earns: which one, and its look (active only while it is built; its clips may
// sit on it or on its parent).
struct Earner {
    Build build;
    GameObject* look;
};

// Makes the town's built buildings earn. Each gets its income pop-ups and collect bubbles; the
// bubbles drift in a layer laid over the town under `root`, above everything placed there so far,
// and fly to `coin` when they are collected.
void AddIncome(RectTransform& root, const std::vector<Earner>& buildings, GameObject& coin);

}  // namespace bt
