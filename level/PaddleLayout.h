#pragma once

namespace bt {

class DataManager;
class GameObject;

// Builds the paddle in the skin `skin`, hidden until the arena shows it, with the normal ball
// waiting on it once it is shown; returns the paddle.
GameObject& BuildPlate(const DataManager& data, int skin);

}  // namespace bt
