/*
 * Follows a label from creation to removal: a LocalizedText component holds a key and writes its
 * translation into the Text on the same object. The first write comes with the first frame, and
 * later ones come directly from a language change, without another frame. Hidden and destroyed
 * labels are the two exceptions tested.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"

namespace bt {
namespace {

// Labels in an empty scene, translated from the shipped tables.
class LocalizedTextTest : public ::testing::Test {
  protected:
    LocalizedTextTest() {
        LocalizationManager::Reset();
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }
    // Runs while the engine and its labels still exist, because members are destroyed after this
    // body.
    ~LocalizedTextTest() override { LocalizationManager::Reset(); }

    static Text& Label(const std::string& name, const std::string& key) {
        auto& object = GameObject::Create(name);
        auto& text = object.AddComponent<Text>();
        text.text = "placeholder";
        object.AddComponent<LocalizedText>(key);
        return text;
    }
    Engine engine{std::make_unique<HeadlessBackend>()};
};

TEST_F(LocalizedTextTest, LabelShowsItsKeyOnStartAndFollowsLanguageChanges) {
    Text& again = Label("Again", "again");
    Text& home = Label("Home", "home");
    EXPECT_EQ(again.text, "placeholder");  // nothing is written before Start
    engine.Frame(1.0f / 60);
    EXPECT_EQ(again.text, "Retry");
    EXPECT_EQ(home.text, "Home");

    LocalizationManager::SetLanguage("Arabic");
    EXPECT_EQ(again.text, "إعادة المحاولة");
    EXPECT_EQ(home.text, "الرئيسية");
    LocalizationManager::SetLanguage("Chinese");
    EXPECT_EQ(again.text, "重试");
}

TEST_F(LocalizedTextTest, HiddenLabelCatchesUpAndRemovedLabelStopsListening) {
    Text& hidden = Label("win", "win");
    // Hidden before its first frame, so it has to pick up the current language when it is shown.
    hidden.gameObject().SetActive(false);
    Text& removed = Label("lose", "lose");
    engine.Frame(1.0f / 60);
    // The next frame carries out the removal; the reference must not be used after that.
    GameObject::Destroy(removed.gameObject());
    engine.Frame(1.0f / 60);

    LocalizationManager::SetLanguage("Chinese");  // must not reach the destroyed label
    hidden.gameObject().SetActive(true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(hidden.text, "胜利！");
}

}  // namespace
}  // namespace bt
