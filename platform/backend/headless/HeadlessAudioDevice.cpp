/*
 * Keeps the books of a sound device without making a sound: a start counter per clip path and a
 * map of looping voices keyed by id. Play always raises the counter but stores a voice only for a
 * loop. The other voice calls look the id up in that map, so for a one-shot, a stopped voice or an
 * unknown id they change nothing, or answer false or 0. A paused voice stays in the map until Stop
 * erases it.
 */
#include "platform/backend/headless/HeadlessAudioDevice.h"

namespace bt {

VoiceId HeadlessAudioDevice::Play(std::string_view clip, float volume, bool loop) {
    ++played_[std::string(clip)];
    // One-shots end at once here; only looping voices stay around to be paused or sought.
    if (!loop) return next_++;
    voices_[next_] = {.clip = std::string(clip), .volume = volume};
    return next_++;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void HeadlessAudioDevice::Pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.playing = false;
}

void HeadlessAudioDevice::Resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.playing = true;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

// No clock moves the position: it stays 0 until Seek writes it.
float HeadlessAudioDevice::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() ? it->second.position : 0;
}

void HeadlessAudioDevice::Seek(VoiceId voice, float seconds) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.position = seconds;
}

int HeadlessAudioDevice::PlayedCount(const std::string& clip) const {
    auto it = played_.find(clip);
    return it != played_.end() ? it->second : 0;
}

const HeadlessAudioDevice::Voice* HeadlessAudioDevice::FindLoop(std::string_view clip) const {
    // Ids grow with each Play and the map is ordered by id, so walking it backwards meets the
    // newest voice first.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->second.clip == clip) return &it->second;
    return nullptr;
}

}  // namespace bt
