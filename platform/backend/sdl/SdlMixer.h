#pragma once

#include <SDL_mixer.h>

#include <string>

namespace bt {

// SDL_mixer, loaded when the sound device opens rather than when the game starts. The library
// brings two dozen codec libraries (MIDI synthesis, MP3, FLAC, Opus...) that a game playing WAV
// never calls, and mapping them at start-up costs more than drawing the first frame. It is
// loaded on the thread that opens the device, which the first sound waits for anyway.
struct SdlMixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QueryFormat = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_SetMusicPosition) SetMusicPosition = nullptr;
    decltype(&Mix_MusicDuration) MusicDuration = nullptr;

    // The library's functions, loaded at the first call (from any one thread at a time); nullptr
    // when it cannot be loaded, with the reason in `why`.
    static const SdlMixer* Load(std::string& why);
};

}  // namespace bt
