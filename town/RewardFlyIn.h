#pragma once

#include <string>

namespace bt {

class GameObject;

// The reward fly-in: ten copies of an icon template burst out around `from` to `radius` canvas
// units and then, one after another, fly to `to` and vanish there. Everything runs on unscaled
// time and is placed under `canvas`, whose middle is the origin of the burst's positions.
void FlyRewardIcons(const std::string& iconTemplate, GameObject& from, GameObject& to,
                    GameObject& canvas, float radius);

}  // namespace bt
