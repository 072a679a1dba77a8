/*
 * Opens the SDL_mixer shared library at run time and fills a table of function pointers from it by
 * name. The first Load does the work and keeps the outcome in a static; later calls hand out the
 * same table, or nullptr with the same reason.
 */
#include "platform/backend/sdl/SdlMixer.h"

#include <dlfcn.h>

namespace bt {

namespace {
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The pointer type comes from the table's field, so a name paired with the wrong field would still
// compile and bind.
template <class F>
bool Bind(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

struct Loaded {
    SdlMixer mixer;
    std::string why;
    bool ok = false;
};

Loaded LoadLibrary() {
    Loaded loaded;
    // Kept open for the rest of the run: chunks and the device live as long as the process.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may return null, and a null pointer must not be assigned to a string; the
        // library's name then serves as the reason.
        const char* error = dlerror();
        loaded.why = error ? error : kLibrary;
        return loaded;
    }
    SdlMixer& m = loaded.mixer;
    // The chain stops at the first missing name and leaves the later pointers null, so the table
    // is usable only when ok is true.
    loaded.ok =
        Bind(library, m.OpenAudio, "Mix_OpenAudio") &&
        Bind(library, m.CloseAudio, "Mix_CloseAudio") &&
        Bind(library, m.QueryFormat, "Mix_QuerySpec") &&
        Bind(library, m.AllocateChannels, "Mix_AllocateChannels") &&
        Bind(library, m.LoadWAV_RW, "Mix_LoadWAV_RW") &&
        Bind(library, m.QuickLoad_RAW, "Mix_QuickLoad_RAW") &&
        Bind(library, m.FreeChunk, "Mix_FreeChunk") &&
        Bind(library, m.PlayChannelTimed, "Mix_PlayChannelTimed") &&
        Bind(library, m.HaltChannel, "Mix_HaltChannel") && Bind(library, m.Pause, "Mix_Pause") &&
        Bind(library, m.Resume, "Mix_Resume") && Bind(library, m.Volume, "Mix_Volume") &&
        Bind(library, m.Playing, "Mix_Playing") && Bind(library, m.Paused, "Mix_Paused") &&
        Bind(library, m.GetChunk, "Mix_GetChunk") && Bind(library, m.LoadMUS, "Mix_LoadMUS") &&
        Bind(library, m.FreeMusic, "Mix_FreeMusic") &&
        Bind(library, m.PlayMusic, "Mix_PlayMusic") &&
        Bind(library, m.HaltMusic, "Mix_HaltMusic") &&
        Bind(library, m.PauseMusic, "Mix_PauseMusic") &&
        Bind(library, m.ResumeMusic, "Mix_ResumeMusic") &&
        Bind(library, m.VolumeMusic, "Mix_VolumeMusic") &&
        Bind(library, m.PlayingMusic, "Mix_PlayingMusic") &&
        Bind(library, m.SetMusicPosition, "Mix_SetMusicPosition") &&
        Bind(library, m.MusicDuration, "Mix_MusicDuration");
    if (!loaded.ok) loaded.why = std::string(kLibrary) + " lacks a function the game uses";
    return loaded;
}
}  // namespace

const SdlMixer* SdlMixer::Load(std::string& why) {
    // Initialized once, failure included: a library that did not load is not tried again in this
    // run.
    static const Loaded loaded = LoadLibrary();
    why = loaded.why;
    return loaded.ok ? &loaded.mixer : nullptr;
}

}  // namespace bt
