#pragma once

#include <string>

#include "platform/core/KeptInstance.h"

namespace bt {

class AudioSource;

// The game's one audio player: a music source and an effects source, kept across scenes, with the
// stored sound settings applied at start-up.
class AudioManager : public KeptInstance<AudioManager> {
  public:
    AudioSource* MusicPlayer = nullptr;  // children of this object, so they live as long as it
    AudioSource* SoundPlayer = nullptr;

    void Start() override;
    void Update() override;

    // Plays "Sound/" + name once; calls overlap.
    void PlaySound(const std::string& name);
    // Starts "Music/" + name unless music is already playing.
    void PlayMusic(const std::string& name);

    // Builds the audio player object of a scene, with the music the scene starts on it.
    static void CreateIn(const std::string& music);

  private:
    bool backLeavesApp_ = false;
};

}  // namespace bt
