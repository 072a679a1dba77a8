#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace bt {

// Plays nothing; counts every clip started so scenario checks can ask what was heard.
class HeadlessAudioDevice : public AudioDevice {
  public:
    VoiceId Play(std::string_view clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId, float) override {}
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] float Position(VoiceId voice) const override;
    void Seek(VoiceId voice, float seconds) override;

    // How often a clip was started since the last ClearPlayed; keyed by clip path.
    [[nodiscard]] int PlayedCount(const std::string& clip) const;
    void ClearPlayed() { played_.clear(); }

  private:
    struct Voice {
        bool playing = true;
        float position = 0;
    };
    std::map<std::string, int> played_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace bt
