#pragma once

#include <string>

namespace bt {

class DataManager;

// The objects a scene builds before its own: the audio player (with the music the scene starts),
// the language holder, the ads wrapper and the notice shown while progress cannot be saved. Each is
// kept from the first scene of the run, so any scene can be the first one.
void CreateKeptServices(const std::string& music);
// The kept services, then what every scene the player acts in holds: the DataManager and the
// event system. Returns the scene's DataManager.
DataManager& CreateSceneServices(const std::string& music);

}  // namespace bt
