/*
 * Drives the settings panel in the level and in the town, mostly by pressing its buttons by name,
 * and checks each effect in the places it must reach: the stored pref, the look of the switch, and
 * the audio, haptics or language behind it. While the panel is open in the level, game time stands
 * still, so its animations run on real time. Language and haptics are shared by the whole process
 * and are reset after each level test.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/GameBtnManager.h"
#include "level/UIManager.h"
#include "platform/assets/TextTable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/misc/Haptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"
#include "presentation/SettingsPanel.h"
#include "state/DataManager.h"
#include "tests/level/LevelFixture.h"
#include "tests/town/TownPanelsFixture.h"

namespace bt {
namespace {

// Each word is both a button's object name and its pref key, and the order matches the index used
// by setImg and setBtn.
constexpr const char* kSwitches[] = {"Music", "Sound", "Shock"};

// How switch i of the panel looks: its fill, its knob's x and its icon, as one value.
struct SwitchLook {
    float fill;
    float knobX;
    std::string icon;
    // Floats are compared exactly, so a slide has to end on its target and not just near it.
    friend bool operator==(const SwitchLook&, const SwitchLook&) = default;
};
// setImg holds the fills at 0 to 2 and the icons at 3 to 5: for Sound, i = 1, these are setImg[1]
// and setImg[4].
SwitchLook LookOf(const SettingsPanel& settings, size_t i) {
    return {settings.setImg[i]->fillAmount, settings.setBtn[i]->transform().localPosition().x,
            settings.setImg[i + 3]->sprite};
}
const SwitchLook kOn{1, 164, "sprites/ui/toggle_on.svg"};
const SwitchLook kOff{0, -164, "sprites/ui/toggle_off.svg"};

class LevelSettingsTest : public LevelFixture {
  protected:
    ~LevelSettingsTest() override {
        // The app goes first, so no living scene is left to react to the two resets.
        app.reset();
        LocalizationManager::Reset();
        Haptics::Reset();
    }
    GameBtnManager& Menus() { return *GameBtnManager::Instance; }
    SettingsPanel& Settings() { return *Menus().set->GetComponent<SettingsPanel>(); }
    void Press(const std::string& name) { Find(name)->GetComponent<Button>()->Press(); }
    std::string Label(const std::string& name) { return Find(name)->GetComponent<Text>()->text; }
};

TEST_F(LevelSettingsTest, OpeningShowsTheStoredSwitchesAndTheLanguage) {
    PlayerPrefs::SetInt("Music", 5);  // anything but 0 is on
    PlayerPrefs::SetInt("Sound", 0);
    StartLevel();
    Press("Set");
    EXPECT_EQ(Played("click"), 1);
    EXPECT_EQ(LookOf(Settings(), 0), kOn);
    EXPECT_EQ(LookOf(Settings(), 1), kOff);
    EXPECT_EQ(LookOf(Settings(), 2), kOn);  // never stored
    // With no language stored, the panel starts on English.
    EXPECT_EQ(Settings().languageText->text, "ENGLISH");
}

TEST_F(LevelSettingsTest, ASwitchStoresAppliesAndSlidesWhileTheLevelStandsStill) {
    PlayerPrefs::SetInt("Music", 5);
    StartLevel();
    Press("Set");
    AudioManager& audio = *AudioManager::Instance;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(kSwitches[i]);
        Press(kSwitches[i]);
        // Music was stored as 5 and must now be 0: a press turns any nonzero value off. The
        // default -1 would show a press that stored nothing.
        EXPECT_EQ(PlayerPrefs::GetInt(kSwitches[i], -1), 0);
        EXPECT_EQ(Settings().setImg[i + 3]->sprite, kOff.icon);  // the icon at once
        // The knob has not moved yet, because no frame has run since the press.
        EXPECT_EQ(Settings().setBtn[i]->transform().localPosition().x, 164);
    }
    EXPECT_EQ(audio.MusicPlayer->volume(), 0);
    EXPECT_EQ(audio.SoundPlayer->volume(), 0);
    EXPECT_FALSE(Haptics::enabled());
    Frames(35);  // the slide runs on real time: game time stands while the panel is open
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(LookOf(Settings(), i), kOff) << kSwitches[i];

    Press("Music");
    Press("Shock");
    // On is stored as 1; the earlier 5 does not come back.
    EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 1);
    EXPECT_EQ(audio.MusicPlayer->volume(), 1);  // full volume, unlike the start-up's half
    EXPECT_TRUE(Haptics::enabled());
    Frames(35);
    EXPECT_EQ(LookOf(Settings(), 0), kOn);
    // Only Music and Shock were pressed again, so Sound is left off.
    EXPECT_EQ(LookOf(Settings(), 2), kOn);
}

TEST_F(LevelSettingsTest, TheLevelStandsStillWhileThePanelIsOpenAndEscTogglesIt) {
    PlayerPrefs::SetInt("Level", 2);
    StartLevel();
    Menus().EasyClose();
    Frames(60);
    // Makes sure the level timer is really counting down, or the comparison while paused would
    // prove nothing.
    ASSERT_LT(UIManager::Instance->timer, 300);

    backend->QueueKeyPress(Key::Escape);
    Frames(1);  // the key is read after this frame's steps
    // Read after the key's own frame, since that frame still moved the timer; from here it must
    // not change at all.
    float timer = UIManager::Instance->timer;
    Frames(40);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Menus().set->activeSelf());
    EXPECT_NEAR(Menus().set->transform().localScale().x, 1, 1e-3);  // animated on real time
    EXPECT_EQ(UIManager::Instance->timer, timer);

    backend->QueueKeyPress(Key::Escape);
    Frames(40);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Menus().set->activeSelf());
    EXPECT_FALSE(Menus().panel->gameObject().activeSelf());
    // The timer counts down, so a smaller value means the level is running again.
    EXPECT_LT(UIManager::Instance->timer, timer);
    EXPECT_EQ(Played("click"), 3);  // the decline, then open and close
}

TEST_F(LevelSettingsTest, TheArrowsCycleTheLanguagesAndEveryTextFollowsAtOnce) {
    StartLevel();
    Press("Set");
    struct Step {
        const char* arrow;
        const char* shown;
        int stored;
        const char* package;
    };
    // The stored numbers are not in cycle order: Right goes from English, 1, to Chinese, 0, then
    // Arabic, 2, and back to 1. The last step goes Left from English and must undo the one before
    // it.
    const Step steps[] = {{"Right", "中文", 0, "Chinese"},
                          {"Right", "لغة عربية", 2, "Arabic"},
                          {"Right", "ENGLISH", 1, "English"},
                          {"Left", "لغة عربية", 2, "Arabic"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " to " + s.package);
        Press(s.arrow);
        EXPECT_EQ(Settings().languageText->text, s.shown);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLanguage", -1), s.stored);
        // Despite its name, languageIsChinese carries all three numbers, which is why it is
        // compared as an int.
        EXPECT_EQ(static_cast<int>(Localization::Instance->languageIsChinese), s.stored);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), s.package);
    }
    // One click for opening the panel and four for the arrows.
    EXPECT_EQ(Played("click"), 5);
    // Scene texts on the panel and behind it, and the ball-kind tables, are Arabic now.
    const TextTable arabic("texts/ar.txt");
    EXPECT_EQ(Label("levelTitle"), arabic.Get("level"));
    EXPECT_EQ(Menus().set->FindDescendant("title")->GetComponent<Text>()->text,
              arabic.Get("settingsTitle"));
    EXPECT_EQ(DataManager::Instance->propTitle[1], "انقسام الكرة");
}

using TownSettingsTest = TownPanelsFixture;

TEST_F(TownSettingsTest, TheNotePutsItselfAwayAndTheSwitchesWorkAsInTheLevel) {
    StartTown();
    settings->gameObject().SetActive(true);
    settings->Setting();
    ASSERT_TRUE(settings->close->activeSelf());
    // Looked up below the note, so that another object called Close elsewhere in the scene cannot
    // be pressed by mistake.
    settings->close->FindDescendant("Close")->GetComponent<Button>()->Press();
    EXPECT_FALSE(settings->close->activeSelf());
    EXPECT_EQ(Played("click"), 1);
    // Sound was never stored, which counts as on, so the first toggle must store 0 and mute the
    // player.
    settings->Sound();
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(AudioManager::Instance->SoundPlayer->volume(), 0);
}

}  // namespace
}  // namespace bt
