/*
 * Keeps one music source and one effects source for the whole game, and answers the back key
 * outside the level. CreateIn wires the two sources as children, Start applies the stored settings
 * to them, and PlaySound and PlayMusic then only pass on clip names.
 */
#include "presentation/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/misc/Haptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "presentation/BackButton.h"
#include "presentation/SceneIndex.h"

namespace bt {

void AudioManager::Start() {
    if (!kept()) return;
    // Each setting defaults to 1, so a first run has everything on. Music switched off means
    // volume 0, not a stopped source.
    MusicPlayer->SetVolume(PlayerPrefs::GetInt("Music", 1) == 0 ? 0.0f : 0.5f);
    if (PlayerPrefs::GetInt("Sound", 1) == 0) SoundPlayer->SetVolume(0);
    if (PlayerPrefs::GetInt("Shock", 1) == 0) Haptics::SetEnabled(false);
    Engine::Current().targetFrameRate = 60;
    backLeavesApp_ = true;
}

void AudioManager::Update() {
    // The phone's back button (Esc on the desktop) closes the panel on top, and with none open
    // leaves the app, except in a level, where the level's own settings panel answers it.
    Engine& engine = Engine::Current();
    // ClosePanel comes last because it acts as well as answers: short-circuiting keeps it from
    // closing anything without a key press or inside the level.
    if (backLeavesApp_ && Input::GetKeyDown(Key::Escape) &&
        engine.scenes().activeScene().buildIndex() != SceneIndex::kGame &&
        !BackButton::ClosePanel())
        engine.NotifyQuit();
}

void AudioManager::PlaySound(const std::string& name) {
    SoundPlayer->PlayOneShot("Sound/" + name);
}

void AudioManager::PlayMusic(const std::string& name) {
    // Whatever is playing wins, even when another track is asked for.
    if (MusicPlayer->isPlaying()) return;
    MusicPlayer->clip = "Music/" + name;
    MusicPlayer->Play();
}

void AudioManager::CreateIn(const std::string& music) {
    auto& root = GameObject::Create("AudioManager");
    auto& manager = root.AddComponent<AudioManager>();
    auto& musicPlayer = GameObject::Create("MusicPlayer", &root).AddComponent<AudioSource>();
    musicPlayer.clip = "Music/" + music;
    musicPlayer.loop = true;
    musicPlayer.playOnAwake = true;
    manager.MusicPlayer = &musicPlayer;
    manager.SoundPlayer = &GameObject::Create("SoundPlayer", &root).AddComponent<AudioSource>();
}

}  // namespace bt
