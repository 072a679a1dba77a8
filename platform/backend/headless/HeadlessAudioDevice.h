#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioDevice.h"

namespace bt {

// Plays nothing; counts every clip started so scenario checks can ask what was heard, and keeps
// the looping voices so they can be paused, sought and inspected.
class HeadlessAudioDevice : public AudioDevice {
  public:
    // A looping voice as a listener would know it.
    struct Voice {
        std::string clip;
        bool playing = true;
        float volume = 1;
        float position = 0;
    };

    VoiceId Play(std::string_view clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] float Position(VoiceId voice) const override;
    void Seek(VoiceId voice, float seconds) override;

    // How often a clip was started since the last ClearPlayed; keyed by clip path.
    [[nodiscard]] int PlayedCount(const std::string& clip) const;
    void ClearPlayed() { played_.clear(); }
    // The newest looping voice of `clip` that has not been stopped, or nullptr.
    [[nodiscard]] const Voice* FindLoop(std::string_view clip) const;

  private:
    std::map<std::string, int> played_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace bt
