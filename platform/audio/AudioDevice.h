#pragma once

#include <string>
#include <string_view>

namespace bt {

// A playing voice of an AudioDevice; 0 is never a voice.
using VoiceId = int;

// What a backend plays sound with. Clips are asset paths under assets/ ("Sound/hit"), loaded
// when first played. The headless device plays nothing and records what was asked for.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a clip; loop for music. Returns the voice, or 0 if the clip cannot be played.
    virtual VoiceId Play(std::string_view clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    // Playback position of the voice in seconds, and seeking to one.
    [[nodiscard]] virtual float Position(VoiceId voice) const = 0;
    virtual void Seek(VoiceId voice, float seconds) = 0;
    // The active scene was replaced: clips that are not playing may be let go.
    virtual void SceneChanged() {}
};

}  // namespace bt
