#pragma once

namespace bt {

// Registers the level's ball and pickup templates: "ball" (the normal ball), and for every kind
// of state/BallKinds.h its pickup and its own ball. It also sets the level's collision matrix in
// the running physics world (see Layers.h).
void RegisterBallTemplates();

}  // namespace bt
