#pragma once

namespace bt {

// Registers the level's ball and pickup templates: "ball" (the normal ball), the special balls
// under the names DataManager::propBall lists, and the pickups "prop0".."prop8" by Prop_Type. It
// also sets the level's collision matrix in the running physics world (see Layers.h).
void RegisterBallTemplates();

}  // namespace bt
