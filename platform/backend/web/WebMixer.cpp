#include "platform/backend/sdl/SdlMixer.h"

namespace bt {

// A page cannot load libraries at run time: SDL_mixer is linked in, and the sound device binds
// its functions directly.
const SdlMixer* SdlMixer::Load(std::string& why) {
    static const SdlMixer mixer{
        &Mix_OpenAudio,    &Mix_CloseAudio,    &Mix_QuerySpec,    &Mix_AllocateChannels,
        &Mix_LoadWAV_RW,   &Mix_QuickLoad_RAW, &Mix_FreeChunk,    &Mix_PlayChannelTimed,
        &Mix_HaltChannel,  &Mix_Pause,         &Mix_Resume,       &Mix_Volume,
        &Mix_Playing,      &Mix_Paused,        &Mix_GetChunk,     &Mix_LoadMUS,
        &Mix_FreeMusic,    &Mix_PlayMusic,     &Mix_HaltMusic,    &Mix_PauseMusic,
        &Mix_ResumeMusic,  &Mix_VolumeMusic,   &Mix_PlayingMusic, &Mix_SetMusicPosition,
        &Mix_MusicDuration};
    why.clear();
    return &mixer;
}

}  // namespace bt
