/*
 * Checks that an AudioSource drives the right voices, by asking the headless audio device what it
 * was told to play. A test creates a source on a game object, sets its clip, runs frames so that
 * it can start, and then compares the source's own state with the device's loop for that clip.
 * Pausing keeps the loop in the device, stopping removes it, and FindLoop gives nullptr once it is
 * gone.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace bt {
namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        // LoadScene only notes the request. ApplyPendingLoad carries it out at once, so a scene is
        // in place before a test creates objects.
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }
    HeadlessAudioDevice& audio() {
        // The cast holds because the engine below is built with a HeadlessBackend.
        return static_cast<HeadlessAudioDevice&>(engine.backend().audio());
    }
    // A started source playing "Music/Main" in a loop, as a scene's music player would be.
    AudioSource& Music() {
        auto& source = GameObject::Create("music").AddComponent<AudioSource>();
        // The fields can still be set after AddComponent because playback by itself begins only in
        // a later frame.
        source.clip = "Music/Main";
        source.loop = true;
        source.playOnAwake = true;
        engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);  // a source that plays by itself starts a frame late
        return source;
    }
    Engine engine{std::make_unique<HeadlessBackend>()};
};

TEST_F(AudioSourceTest, PlayOnAwakeWaitsForStartAndOneShotsOverlapBesideTheClip) {
    auto& source = GameObject::Create("music").AddComponent<AudioSource>();
    source.clip = "Music/Main";
    source.loop = true;
    source.playOnAwake = true;
    EXPECT_EQ(audio().PlayedCount("Music/Main"), 0);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(audio().PlayedCount("Music/Main"), 0) << "the first frame goes on screen first";
    engine.Frame(1.0f / 60);
    EXPECT_EQ(audio().PlayedCount("Music/Main"), 1);

    source.PlayOneShot("Sound/hit");
    source.PlayOneShot("Sound/hit", 0.5f);
    // Counts how often a clip was started, so the second one-shot adds to the first rather than
    // replacing it. Neither disturbs the looping clip or the source's clip field.
    EXPECT_EQ(audio().PlayedCount("Sound/hit"), 2);
    EXPECT_EQ(source.clip, "Music/Main");
    EXPECT_TRUE(source.isPlaying());

    auto& silent = GameObject::Create("silent").AddComponent<AudioSource>();
    // No clip was set, so Play has nothing to start and the source stays silent.
    silent.Play();
    EXPECT_FALSE(silent.isPlaying());
}

TEST_F(AudioSourceTest, PauseUnPauseAndStopDriveTheVoice) {
    AudioSource& music = Music();
    music.Pause();
    EXPECT_FALSE(music.isPlaying());
    // The paused voice is still held by the device, which is what lets UnPause carry on with it.
    // After Stop the same lookup finds nothing.
    ASSERT_NE(audio().FindLoop("Music/Main"), nullptr);
    music.UnPause();
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(audio().FindLoop("Music/Main"), nullptr);
    music.UnPause();
    EXPECT_FALSE(music.isPlaying()) << "a stopped clip needs Play, not UnPause";
}

TEST_F(AudioSourceTest, TimeSurvivesPauseAndAStopThenPlayResumesFromASavedTime) {
    AudioSource& music = Music();
    music.SetTime(7.5f);
    music.Pause();
    EXPECT_FLOAT_EQ(music.time(), 7.5f);
    music.UnPause();

    // What an ad does to the music: remember, stop, and later carry on from the same spot.
    float saved = music.time();
    music.Stop();
    // Set while nothing is playing, so the time is kept for the next Play, which starts the new
    // voice at 7.5 s.
    music.SetTime(saved);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(audio().FindLoop("Music/Main")->position, 7.5f);
    EXPECT_FLOAT_EQ(music.time(), 7.5f);

    // Playing again starts over from 0, because the first Play has used up the saved time.
    music.Play();
    EXPECT_FLOAT_EQ(music.time(), 0) << "the saved time is used once";
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoice) {
    AudioSource& music = Music();
    music.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(audio().FindLoop("Music/Main")->volume, 0.5f);
    music.SetMute(true);
    // Mute reaches the device as volume 0 on a voice that goes on running.
    EXPECT_FLOAT_EQ(audio().FindLoop("Music/Main")->volume, 0);
    EXPECT_TRUE(music.isPlaying()) << "a muted source keeps playing";
    music.SetMute(false);
    // Volume is limited to 1, so 3 arrives at the device as 1.
    music.SetVolume(3);
    EXPECT_FLOAT_EQ(audio().FindLoop("Music/Main")->volume, 1);
}

TEST_F(AudioSourceTest, AppPauseSilencesButKeepsAGamePausedSourcePaused) {
    AudioSource& music = Music();
    auto& paused = GameObject::Create("paused").AddComponent<AudioSource>();
    paused.clip = "Music/Game";
    paused.loop = true;
    engine.Frame(1.0f / 60);
    paused.Play();
    // This source is paused by the game before the whole app is paused. Coming back must resume
    // only what the app pause silenced, so the music plays again and this one does not.
    paused.Pause();

    engine.NotifyPause(true);
    EXPECT_FALSE(music.isPlaying());
    engine.NotifyPause(false);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(paused.isPlaying());
}

TEST_F(AudioSourceTest, RemovingTheObjectStopsItsVoice) {
    AudioSource& music = Music();
    GameObject::Destroy(music.gameObject());
    ASSERT_NE(audio().FindLoop("Music/Main"), nullptr) << "removal waits for the frame end";
    // The removal happens in this frame, so the music reference must not be used after it.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(audio().FindLoop("Music/Main"), nullptr);
}

}  // namespace
}  // namespace bt
