/*
 * Checks the gallery of nine entries in the town: which ones the store unlocks, what a locked or
 * unlocked entry shows, and the detail view behind its button. Entry k follows the key "Prop" plus
 * k, read when the gallery opens, so the tests write the keys first and then start the town and
 * open the gallery. One test writes a key between two openings to show that the store is read
 * afresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Localization.h"
#include "state/DataManager.h"
#include "tests/town/TownPanelsFixture.h"

namespace bt {
namespace {

class PropUnlockTest : public TownPanelsFixture {
  protected:
    [[nodiscard]] std::string Name(int entry) const {
        return Find(std::to_string(entry), "nameText")->GetComponent<Text>()->text;
    }
    [[nodiscard]] bool Shown(int entry, const char* child) const {
        return Find(std::to_string(entry), child)->activeSelf();
    }
    [[nodiscard]] Vec2 NativeSize(const Image& image) const {
        return backend->renderer().SpriteNativeSize(image.sprite);
    }
    // The child names run against their use: "unlock" shows on a locked entry, while "lockBtn"
    // shows on an unlocked one and opens its details. All three signs must agree.
    [[nodiscard]] bool Locked(int entry) const {
        return Name(entry) == "???" && Shown(entry, "unlock") && !Shown(entry, "lockBtn");
    }
};

TEST_F(PropUnlockTest, AFreshInstallShowsEveryEntryLockedWithItsPlaceholder) {
    StartTown();
    OpenGallery();
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(Locked(k)) << k;
        EXPECT_EQ(Find(std::to_string(k), "img")->GetComponent<Image>()->sprite,
                  "sprites/ui/ball_unknown.svg");
    }
    EXPECT_FALSE(gallery->openProp.activeSelf());
}

TEST_F(PropUnlockTest, OnlyAKeyHoldingOneUnlocksItsEntryByTheNameAsWritten) {
    PlayerPrefs::SetInt("Prop2", 1);  // what winning level 1 writes
    // Any int other than 1 leaves the entry locked, so this is not a test for non-zero.
    PlayerPrefs::SetInt("Prop4", 2);
    PlayerPrefs::SetString("Prop6", "1");  // a text, not the int 1
    StartTown();
    OpenGallery();
    EXPECT_EQ(Name(2), "Split ball");
    EXPECT_FALSE(Shown(2, "unlock"));
    EXPECT_TRUE(Shown(2, "lockBtn"));
    Image& picture = *Find("2", "img")->GetComponent<Image>();
    // Pictures count from 0 and entries from 1, so entry 2 shows ball1 and entry 5 shows ball4.
    EXPECT_EQ(picture.sprite, "sprites/ball/ball1.svg");
    // The rectangle takes the picture's own size, so balls of different shapes aren't stretched.
    EXPECT_EQ(picture.gameObject().GetComponent<RectTransform>()->sizeDelta, NativeSize(picture));
    for (int k : {1, 3, 4, 5, 6, 7, 8, 9}) EXPECT_TRUE(Locked(k)) << k;
}

TEST_F(PropUnlockTest, EachOpeningRereadsTheStoreInTheCurrentLanguage) {
    StartTown();
    OpenGallery();
    EXPECT_TRUE(Locked(5));
    CloseGallery();
    PlayerPrefs::SetInt("Prop5", 1);
    PlayerPrefs::SetInt("CurrentLanguage", 0);
    // The language is switched before the panel shows again, because the entries take their names
    // as they are shown.
    Localization::Instance->SetLanguageIsChinese(Language::CN);
    DataManager::Instance->LanguageSwitch();
    // Shown again: the entries hear it at once, without waiting for a frame.
    gallery->propPanel.SetActive(true);
    EXPECT_EQ(Name(5), "火焰球");
    EXPECT_TRUE(Shown(5, "lockBtn"));
}

TEST_F(PropUnlockTest, TheDetailButtonShowsTheLargePictureAndTheExplanation) {
    PlayerPrefs::SetInt("Prop5", 1);
    StartTown();
    OpenGallery();
    Find("5", "lockBtn")->GetComponent<Button>()->Press();
    EXPECT_EQ(Played("click"), 1);
    ASSERT_TRUE(gallery->openProp.activeSelf());
    Image& ball = *gallery->openProp.FindDescendant("ball")->GetComponent<Image>();
    EXPECT_EQ(ball.sprite, "sprites/ball/ball4.svg");
    EXPECT_EQ(ball.gameObject().GetComponent<RectTransform>()->sizeDelta, NativeSize(ball));
    const std::string& text =
        gallery->openProp.FindDescendant("introduce")->GetComponent<Text>()->text;
    // rfind with position 0 matches at the very start or not at all, so this checks the prefix and
    // leaves the rest of the explanation free.
    EXPECT_EQ(text.rfind("Flame ball: \r\n", 0), 0u) << text;
}

}  // namespace
}  // namespace bt
