#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace bt {

// A sound emitter on a game object: one main clip (Play, optionally looping, with a position)
// plus any number of overlapping one-shots, all at the source's volume. Everything it plays
// stops when its object is removed.
class AudioSource : public Component {
  public:
    // Asset path under assets/ without extension ("Sound/hit", "Music/Main").
    std::string clip;
    bool loop = false;
    // Starts `clip` when the component starts.
    bool playOnAwake = false;

    [[nodiscard]] float volume() const { return volume_; }
    // Clamped to 0..1; reaches the voices already playing.
    void SetVolume(float volume);
    [[nodiscard]] bool mute() const { return mute_; }
    // A muted source keeps playing at volume 0.
    void SetMute(bool mute);

    // (Re)starts `clip` from the beginning, or from the time set while nothing was playing.
    void Play();
    // Plays `oneShotClip` once at volume * volumeScale, next to whatever else is playing.
    void PlayOneShot(std::string_view oneShotClip, float volumeScale = 1);
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The main clip is playing and not paused.
    [[nodiscard]] bool isPlaying() const;
    // Playback position of the main clip in seconds; with nothing playing, where Play will start.
    [[nodiscard]] float time() const;
    // Seeks the main clip; with nothing playing, the next Play starts there.
    void SetTime(float seconds);

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    [[nodiscard]] static AudioDevice& device();
    [[nodiscard]] float effectiveVolume() const { return mute_ ? 0 : volume_; }
    void ApplyVolume();
    void ForEachVoice(void (AudioDevice::*op)(VoiceId));
    void ForgetFinishedShots();

    float volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
    float startTime_ = 0;
    VoiceId voice_ = 0;
    std::vector<OneShot> shots_;
};

}  // namespace bt
