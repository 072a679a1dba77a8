#pragma once

namespace bt {

class GameObject;

// Builds the arena: four walls around the screen and the lose area along the bottom; it shows
// `plate` once the walls stand.
void BuildArena(GameObject& plate);

}  // namespace bt
