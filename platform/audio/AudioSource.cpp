#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace bt {

AudioDevice& AudioSource::device() {
    return Engine::Current().backend().audio();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioDevice& audio = device();
    if (voice_) audio.SetVolume(voice_, effectiveVolume());
    for (const OneShot& shot : shots_) audio.SetVolume(shot.voice, effectiveVolume() * shot.scale);
}

void AudioSource::Play() {
    AudioDevice& audio = device();
    if (voice_) audio.Stop(voice_);
    paused_ = false;
    voice_ = clip.empty() ? 0 : audio.Play(clip, effectiveVolume(), loop);
    if (voice_ && startTime_ > 0) audio.Seek(voice_, startTime_);
    startTime_ = 0;
}

void AudioSource::PlayOneShot(std::string_view oneShotClip, float volumeScale) {
    ForgetFinishedShots();
    volumeScale = std::max(volumeScale, 0.0f);
    if (VoiceId v = device().Play(oneShotClip, effectiveVolume() * volumeScale, false))
        shots_.push_back({v, volumeScale});
}

void AudioSource::ForgetFinishedShots() {
    // A paused one-shot reads as not playing but must still be resumed later.
    if (paused_) return;
    AudioDevice& audio = device();
    std::erase_if(shots_, [&](const OneShot& s) { return !audio.IsPlaying(s.voice); });
}

void AudioSource::ForEachVoice(void (AudioDevice::*op)(VoiceId)) {
    AudioDevice& audio = device();
    if (voice_) (audio.*op)(voice_);
    for (const OneShot& shot : shots_) (audio.*op)(shot.voice);
}

void AudioSource::Stop() {
    ForEachVoice(&AudioDevice::Stop);
    voice_ = 0;
    shots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    ForEachVoice(&AudioDevice::Pause);
    paused_ = true;
}

void AudioSource::UnPause() {
    ForEachVoice(&AudioDevice::Resume);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return voice_ && device().IsPlaying(voice_);
}

float AudioSource::time() const {
    return voice_ ? device().Position(voice_) : startTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(seconds, 0.0f);
    if (voice_ && (paused_ || device().IsPlaying(voice_))) {
        device().Seek(voice_, seconds);
    } else {
        voice_ = 0;
        startTime_ = seconds;
    }
}

namespace {
// Opening the sound device can take longer than a whole frame, so a source that plays by itself
// starts one frame late: the scene's first frame is on screen first, and 16 ms of silence is
// not heard.
Routine PlayNextFrame(AudioSource& source) {
    co_await NextFrame{};
    source.Play();
}
}  // namespace

void AudioSource::Start() {
    if (playOnAwake) StartRoutine(PlayNextFrame(*this), "playOnAwake");
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::OnApplicationPause(bool paused) {
    // The app going to the background silences it; a source paused by the game stays paused.
    if (paused_) return;
    ForEachVoice(paused ? &AudioDevice::Pause : &AudioDevice::Resume);
}

}  // namespace bt
