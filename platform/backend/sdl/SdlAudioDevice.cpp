#include "platform/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>

// alsa-lib 1.2.8 declares snd_lib_error_set_local past the end of its extern "C" block. A
// browser has no ALSA: the page's Web Audio is SDL's device there.
#ifndef __EMSCRIPTEN__
extern "C" {
#include <alsa/error.h>
}
#endif

#include "platform/backend/sdl/SdlMixer.h"

namespace bt {

namespace {
constexpr int kFrequency = 44100;
// Every clip of the game is mono: a mono device holds half as many decoded samples.
constexpr int kOutputChannels = 1;
constexpr int kChunkSize = 1024;
// Enough for a burst of brick hits in one step without cutting each other off.
constexpr int kMixerChannels = 32;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

SdlAudioDevice::~SdlAudioDevice() {
    // A device opened in the background but never used still has to be closed.
    if (state_ == State::Closed && opening_ && WaitForOpening()) {
        std::string why;
        mixer_ = SdlMixer::Load(why);
        state_ = State::Open;
    }
    if (state_ != State::Open) return;
    mixer_->HaltChannel(-1);
    FreeMusic();
    for (auto& [path, clip] : chunks_) Release(clip);
    mixer_->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {
#ifndef __EMSCRIPTEN__
void DropAlsaMessage(const char*, int, const char*, int, const char*, va_list) {}
#endif

// Opens the device, or prints why not and leaves it closed. Touches no state of the device.
bool OpenMixer() {
    std::string why;
    const SdlMixer* mixer = SdlMixer::Load(why);
    if (!mixer) {
        std::fprintf(stderr, "bricktown: no audio device, playing silently (%s)\n", why.c_str());
        return false;
    }
    // Without a sound card ALSA prints every step of its failed search for one, eight lines that
    // say no more than SDL's error below. Its handler for this thread alone drops them: what the
    // mixer's own thread reports later, once playing, still comes through.
#ifndef __EMSCRIPTEN__
    snd_local_error_handler_t alsaHandler = snd_lib_error_set_local(DropAlsaMessage);
#endif
    bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        mixer->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) == 0;
#ifndef __EMSCRIPTEN__
    snd_lib_error_set_local(alsaHandler);
#endif
    if (opened) return true;
    std::fprintf(stderr, "bricktown: no audio device, playing silently (%s)\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
}  // namespace

void SdlAudioDevice::OpenInBackground() {
    if (state_ != State::Closed || opening_) return;
    opening_ = SDL_CreateThread([](void*) { return OpenMixer() ? 1 : 0; }, "audio-open", nullptr);
}

bool SdlAudioDevice::WaitForOpening() {
    int opened = 0;
    SDL_WaitThread(opening_, &opened);
    opening_ = nullptr;
    return opened != 0;
}

bool SdlAudioDevice::EnsureOpen() {
    if (state_ != State::Closed) return state_ == State::Open;
    bool opened = opening_ ? WaitForOpening() : OpenMixer();
    if (!opened) {
        state_ = State::Silent;
        return false;
    }
    std::string why;
    mixer_ = SdlMixer::Load(why);
    mixer_->QueryFormat(&frequency_, &format_, &channels_);
    bytesPerFrame_ = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    bytesPerSecond_ = bytesPerFrame_ * frequency_;
    channelVoice_.assign(static_cast<size_t>(mixer_->AllocateChannels(kMixerChannels)), 0);
    state_ = State::Open;
    return true;
}

std::optional<std::string> SdlAudioDevice::Resolve(std::string_view clip) const {
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path path = std::filesystem::path(assetRoot_) / (std::string(clip) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return std::nullopt;
}

SdlAudioDevice::Clip SdlAudioDevice::Load(const std::string& path) const {
    Clip clip;
    if (!path.ends_with(".wav")) {
        clip.chunk = mixer_->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        return clip;
    }
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &length)) return clip;
    SDL_AudioStream* stream = SDL_NewAudioStream(wav.format, wav.channels, wav.freq, format_,
                                                 static_cast<Uint8>(channels_), frequency_);
    if (stream && SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        clip.samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got =
            SDL_AudioStreamGet(stream, clip.samples.data(), static_cast<int>(clip.samples.size()));
        clip.samples.resize(static_cast<size_t>(std::max(got, 0)));
    }
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    if (!clip.samples.empty())
        clip.chunk =
            mixer_->QuickLoad_RAW(clip.samples.data(), static_cast<Uint32>(clip.samples.size()));
    return clip;
}

void SdlAudioDevice::Release(Clip& clip) {
    // A chunk made over our own samples leaves them to us.
    if (clip.chunk) mixer_->FreeChunk(clip.chunk);
    clip = {};
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& path) {
    auto [it, inserted] = chunks_.try_emplace(path);
    if (inserted) {
        it->second = Load(path);
        if (!it->second.chunk)
            std::fprintf(stderr, "bricktown: cannot load %s (%s)\n", path.c_str(), SDL_GetError());
    }
    return it->second.chunk;
}

VoiceId SdlAudioDevice::Play(std::string_view clip, float volume, bool loop) {
    std::optional<std::string> path = Resolve(clip);
    if (!path || !EnsureOpen()) return 0;
    if (loop) return PlayLoop(*path, volume);
    Mix_Chunk* chunk = Chunk(*path);
    return chunk ? PlayOnce(chunk, volume) : 0;
}

VoiceId SdlAudioDevice::PlayLoop(const std::string& path, float volume) {
    HaltLoop();
    if (loop_.path != path) {
        // The music that gives way is let go at once: one piece is streamed at a time.
        FreeMusic();
        loop_.music = mixer_->LoadMUS(path.c_str());
        if (!loop_.music) {
            std::fprintf(stderr, "bricktown: cannot load %s (%s)\n", path.c_str(), SDL_GetError());
            return 0;
        }
        loop_.path = path;
        loop_.duration = mixer_->MusicDuration(loop_.music);
    }
    loop_.paused = false;
    mixer_->VolumeMusic(MixVolume(volume));
    StartLoopAt(0);
    if (!mixer_->PlayingMusic()) return 0;
    loop_.voice = next_++;
    return loop_.voice;
}

VoiceId SdlAudioDevice::PlayOnce(Mix_Chunk* clip, float volume) {
    // Pick the channel ourselves so its volume is set before the first sample is mixed.
    for (int ch = 0; ch < static_cast<int>(channelVoice_.size()); ++ch) {
        if (mixer_->Playing(ch)) continue;
        mixer_->Volume(ch, MixVolume(volume));
        if (mixer_->PlayChannelTimed(ch, clip, 0, -1) < 0) return 0;
        channelVoice_[static_cast<size_t>(ch)] = next_;
        return next_++;
    }
    return 0;
}

void SdlAudioDevice::StartLoopAt(double seconds) {
    if (mixer_->PlayMusic(loop_.music, -1) < 0) return;
    if (seconds > 0) mixer_->SetMusicPosition(seconds);
    loop_.startOffset = seconds;
    loop_.playedBefore = 0;
    loop_.resumedAt = Clock::now();
    if (loop_.paused) mixer_->PauseMusic();
}

void SdlAudioDevice::FreeMusic() {
    if (!loop_.music) return;
    mixer_->HaltMusic();
    mixer_->FreeMusic(loop_.music);
    loop_ = {};
}

bool SdlAudioDevice::InUse(const Mix_Chunk* chunk) const {
    // A paused channel counts as playing, so a paused one-shot keeps its clip.
    for (int ch = 0; ch < static_cast<int>(channelVoice_.size()); ++ch)
        if (mixer_->Playing(ch) && mixer_->GetChunk(ch) == chunk) return true;
    return false;
}

void SdlAudioDevice::SceneChanged() {
    if (state_ != State::Open) return;
    if (!loop_.voice) FreeMusic();
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // A clip that failed to load stays remembered, so it is not tried (and reported) again.
        if (it->second.chunk && !InUse(it->second.chunk)) {
            Release(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudioDevice::HaltLoop() {
    if (loop_.voice) mixer_->HaltMusic();
    loop_.voice = 0;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    if (!voice) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return -1;
    int ch = static_cast<int>(it - channelVoice_.begin());
    return mixer_->Playing(ch) ? ch : -1;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (IsLoop(voice)) {
        HaltLoop();
    } else if (int ch = ChannelOf(voice); ch >= 0) {
        mixer_->HaltChannel(ch);
    }
}

void SdlAudioDevice::Pause(VoiceId voice) {
    if (IsLoop(voice)) {
        if (loop_.paused) return;
        loop_.playedBefore += std::chrono::duration<double>(Clock::now() - loop_.resumedAt).count();
        loop_.paused = true;
        mixer_->PauseMusic();
    } else if (int ch = ChannelOf(voice); ch >= 0) {
        mixer_->Pause(ch);
    }
}

void SdlAudioDevice::Resume(VoiceId voice) {
    if (IsLoop(voice)) {
        if (!loop_.paused) return;
        loop_.resumedAt = Clock::now();
        loop_.paused = false;
        mixer_->ResumeMusic();
    } else if (int ch = ChannelOf(voice); ch >= 0) {
        mixer_->Resume(ch);
    }
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (IsLoop(voice)) {
        mixer_->VolumeMusic(MixVolume(volume));
    } else if (int ch = ChannelOf(voice); ch >= 0) {
        mixer_->Volume(ch, MixVolume(volume));
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (IsLoop(voice)) return !loop_.paused && mixer_->PlayingMusic();
    int ch = ChannelOf(voice);
    return ch >= 0 && !mixer_->Paused(ch);
}

float SdlAudioDevice::Position(VoiceId voice) const {
    if (!IsLoop(voice) || loop_.duration <= 0) return 0;
    double played = loop_.playedBefore;
    if (!loop_.paused)
        played += std::chrono::duration<double>(Clock::now() - loop_.resumedAt).count();
    return static_cast<float>(std::fmod(loop_.startOffset + played, loop_.duration));
}

void SdlAudioDevice::Seek(VoiceId voice, float seconds) {
    if (!IsLoop(voice) || loop_.duration <= 0) return;
    // A loop has no end: a position past it lands where the loop would be by then.
    StartLoopAt(std::fmod(std::max(0.0, static_cast<double>(seconds)), loop_.duration));
}

}  // namespace bt
