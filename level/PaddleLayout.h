#pragma once

#include "platform/core/Vec.h"

namespace bt {

class DataManager;
class GameObject;

// The paddle's look and collision box at its base width, in the paddle's own units; the holder
// it hangs on halves them into world units.
inline constexpr Vec2 kPlateSize{3.7f, 0.6f};

// Builds the paddle in the skin `skin`, hidden until the arena shows it, with the normal ball
// waiting on it once it is shown; returns the paddle.
GameObject& BuildPlate(const DataManager& data, int skin);

}  // namespace bt
