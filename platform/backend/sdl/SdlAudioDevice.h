#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
struct SDL_Thread;

namespace bt {

struct SdlMixer;

// Plays clips through SDL_mixer: one-shots decoded once and kept while in use, on free mixer
// channels; the looping voice (music, the one voice with a position) streamed from its file. At a
// scene change every clip not playing is let go; a later Play loads it again. The
// device opens at the first Play, or earlier on a worker thread when asked to; without a sound
// card it says so once on stderr and stays silent. Clips are played from the main thread only.
class SdlAudioDevice : public AudioDevice {
  public:
    // Clips are looked up as <assetRoot>/<clip>.wav, then .ogg.
    explicit SdlAudioDevice(std::string assetRoot = BT_ASSET_DIR);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Starts opening the sound device on a worker thread, which can take a good part of a
    // second; the first Play waits for it. Call it once SDL's video is up.
    void OpenInBackground();

    // A new looping voice replaces the previous one, which then reads as stopped.
    VoiceId Play(std::string_view clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    // Only the looping voice has a position; a one-shot reads 0 and ignores Seek.
    [[nodiscard]] float Position(VoiceId voice) const override;
    void Seek(VoiceId voice, float seconds) override;
    void SceneChanged() override;
    // Clips decoded and held now.
    [[nodiscard]] size_t LoadedClips() const { return chunks_.size() + (loop_.music ? 1 : 0); }

  private:
    using Clock = std::chrono::steady_clock;
    enum class State { Closed, Open, Silent };

    // The looping voice: music streamed from its file, never decoded whole. The mixer's music
    // position is not reliable across seeks, so the loop keeps its own clock.
    struct Loop {
        VoiceId voice = 0;
        Mix_Music* music = nullptr;  // kept after the voice stops, until replaced or the scene goes
        std::string path;
        double duration = 0;      // seconds
        double startOffset = 0;   // seconds into the music where the last start began
        double playedBefore = 0;  // seconds played up to the last pause
        Clock::time_point resumedAt;
        bool paused = false;
    };
    bool EnsureOpen();
    [[nodiscard]] std::optional<std::string> Resolve(std::string_view clip) const;
    Mix_Chunk* Chunk(const std::string& path);
    VoiceId PlayLoop(const std::string& path, float volume);
    VoiceId PlayOnce(Mix_Chunk* clip, float volume);
    // Starts the loop's music from `seconds`, keeping its paused state.
    void StartLoopAt(double seconds);
    void FreeMusic();
    [[nodiscard]] bool InUse(const Mix_Chunk* chunk) const;
    void HaltLoop();
    // The mixer channel still playing a one-shot, or -1 once it finished or was reused.
    [[nodiscard]] int ChannelOf(VoiceId voice) const;
    [[nodiscard]] bool IsLoop(VoiceId voice) const { return voice && voice == loop_.voice; }

    std::string assetRoot_;
    // The worker opening the device, until the first Play (or the end) waits for it. An SDL
    // thread, so SDL frees what it kept for the thread when it ends.
    SDL_Thread* opening_ = nullptr;
    [[nodiscard]] bool WaitForOpening();
    State state_ = State::Closed;
    const SdlMixer* mixer_ = nullptr;  // once open
    int bytesPerSecond_ = 0;
    int bytesPerFrame_ = 0;
    int frequency_ = 0;
    uint16_t format_ = 0;
    int channels_ = 0;
    // A decoded clip. WAV samples are converted to the device's format into a buffer of exactly
    // their size: the mixer's own loader converts in place in a buffer several times the result
    // (a minute of music took 10 MB for 3.6 MB of sound).
    struct Clip {
        Mix_Chunk* chunk = nullptr;  // nullptr: failed to load, remembered so it is said once
        std::vector<uint8_t> samples;
    };
    [[nodiscard]] Clip Load(const std::string& path) const;
    void Release(Clip& clip);
    std::map<std::string, Clip> chunks_;
    Loop loop_;
    std::vector<VoiceId> channelVoice_;  // which one-shot each mixer channel was last given
    VoiceId next_ = 1;
};

}  // namespace bt
