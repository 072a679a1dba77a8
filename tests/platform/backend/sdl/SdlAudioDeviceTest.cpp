#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/sdl/SdlAudioDevice.h"

namespace bt {
namespace {

// Runs on the dummy driver so the real mixer works on machines without a sound card.
class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    SdlAudioDeviceTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    SdlAudioDevice device;
};

TEST_F(SdlAudioDeviceTest, EveryGameClipPlaysAndAMissingOneGivesNoVoice) {
    for (const char* clip :
         {"Sound/click", "Sound/get", "Sound/miss", "Sound/hit", "Sound/broken", "Sound/win",
          "Sound/lose", "Sound/star", "Sound/show", "Sound/bubble", "Sound/Eat"}) {
        VoiceId voice = device.Play(clip, 1, false);
        EXPECT_NE(voice, 0) << clip;
        EXPECT_TRUE(device.IsPlaying(voice)) << clip;
        device.Stop(voice);
        EXPECT_FALSE(device.IsPlaying(voice)) << clip;
    }
    EXPECT_EQ(device.Play("Sound/nothing", 1, false), 0);
    EXPECT_EQ(device.Play("Music/nothing", 1, true), 0);
}

TEST_F(SdlAudioDeviceTest, AFinishedOneShotReadsNotPlaying) {
    VoiceId hit = device.Play("Sound/hit", 1, false);
    ASSERT_NE(hit, 0);
    // The clip lasts a tenth of a second; allow a loaded machine plenty more.
    for (int i = 0; i < 200 && device.IsPlaying(hit); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(device.IsPlaying(hit));
}

TEST_F(SdlAudioDeviceTest, TheLoopingVoicePausesSeeksAndIsReplacedByTheNextLoop) {
    for (const char* clip : {"Music/Load", "Music/Main", "Music/Game"})
        EXPECT_NE(device.Play(clip, 0.5f, true), 0) << clip;
    VoiceId music = device.Play("Music/Main", 0.5f, true);
    device.Seek(music, 5.5f);
    EXPECT_NEAR(device.Position(music), 5.5, 0.1);
    device.Pause(music);
    EXPECT_FALSE(device.IsPlaying(music));
    device.Seek(music, 2.25f);
    EXPECT_NEAR(device.Position(music), 2.25, 0.01) << "the position stands still while paused";
    device.Resume(music);
    EXPECT_TRUE(device.IsPlaying(music));

    VoiceId next = device.Play("Music/Game", 1, true);
    EXPECT_FALSE(device.IsPlaying(music));
    EXPECT_TRUE(device.IsPlaying(next));
    device.Pause(music);
    EXPECT_TRUE(device.IsPlaying(next)) << "a replaced voice no longer controls the music";
}

TEST_F(SdlAudioDeviceTest, ClipsNotPlayingAreLetGoAndPlayAgainLater) {
    VoiceId click = device.Play("Sound/click", 1, false);
    device.Play("Music/Load", 1, true);
    VoiceId main = device.Play("Music/Main", 1, true);
    EXPECT_EQ(device.LoadedClips(), 2u) << "the loop that gave way is let go at once";

    device.Stop(click);
    device.SceneChanged();
    EXPECT_EQ(device.LoadedClips(), 1u);
    EXPECT_TRUE(device.IsPlaying(main)) << "the playing music is kept";
    device.Pause(main);
    device.SceneChanged();
    EXPECT_EQ(device.LoadedClips(), 1u) << "a paused loop still owns its clip";
    device.Resume(main);
    EXPECT_TRUE(device.IsPlaying(main));

    VoiceId again = device.Play("Sound/click", 1, false);
    EXPECT_NE(again, 0);
    EXPECT_TRUE(device.IsPlaying(again));
}

// Sets an environment variable until the end of the scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A sound card ALSA cannot open, on any machine: ALSA's own lines about each step of the failed
// probe stay off stderr, and the one line that says the game plays silently is all there is,
// whether the device opens on the frame thread or on the worker.
TEST(SdlAudioDeviceStartTest, WithoutASoundCardOneLineSaysSoAndAlsaStaysQuiet) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable card("AUDIODEV", "bricktown-no-such-card");
    for (bool background : {false, true}) {
        ::testing::internal::CaptureStderr();
        {
            SdlAudioDevice device;
            if (background) device.OpenInBackground();
            EXPECT_EQ(device.Play("Sound/click", 1, false), 0);
        }
        std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed.rfind("bricktown: no audio device, playing silently (", 0), 0) << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    }
}

}  // namespace
}  // namespace bt
