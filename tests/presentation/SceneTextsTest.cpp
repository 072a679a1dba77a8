#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/assets/TextTable.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"
#include "tests/platform/localization/TableKeys.h"

namespace bt {
namespace {

constexpr std::array<const char*, 3> kTables{"texts/en.txt", "texts/zh.txt", "texts/ar.txt"};

TEST(SceneTextsTest, EveryTableHasTheKeysOfTheOthers) {
    for (const char* from : kTables)
        for (const char* in : kTables) {
            const TextTable table(in);
            for (const std::string& key : TableKeys(from))
                EXPECT_TRUE(table.Get(key)) << key << " of " << from << " is missing in " << in;
        }
    EXPECT_GT(TableKeys("texts/en.txt").size(), 20u);  // the keys were read at all
}

// Texts written by code are numbers, clocks, percentages and "+N" amounts; anything with a
// letter is a scene text and needs a key.
bool WrittenByCode(const std::string& text) {
    return text.find_first_not_of("0123456789:%/+ ") == std::string::npos;
}

// Each scene built headless with Chinese saved: every label is keyed (and already Chinese at
// the first frame, hidden panels included) or shows what code writes.
TEST(SceneTextsTest, EverySceneLabelIsKeyedAndInTheSavedLanguageFromTheFirstFrame) {
    const TextTable chinese("texts/zh.txt");
    for (int scene : {0, 1, 2}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        std::unique_ptr<PrefStore> store = PrefStore::InMemory();
        FakeClock clock;
        const Services services(*store, clock);
        PlayerPrefs::SetInt("CurrentLanguage", 0);
        PlayerPrefs::SetInt("Level", 3);  // no help panel, whose text the code chooses
        {
            GameApp app(std::make_unique<HeadlessBackend>(), 1);
            app.Start(scene);
            app.engine().Frame(1.0f / 60);
            int keyed = 0;
            app.engine().scenes().ForEachObject([&](GameObject& o) {
                const auto* label = o.GetComponent<Text>();
                if (!label) return;
                if (const auto* localized = o.GetComponent<LocalizedText>()) {
                    ++keyed;
                    EXPECT_EQ(label->text, chinese.Get(localized->key).value_or("no such key"))
                        << o.name << " (" << localized->key << ")";
                } else {
                    EXPECT_TRUE(WrittenByCode(label->text)) << o.name << ": " << label->text;
                }
            });
            EXPECT_GT(keyed, 0);
        }
        LocalizationManager::Reset();
    }
}

}  // namespace
}  // namespace bt
