/*
 * Checks how DataManager turns saved preferences into game state: balances, skin states, shop
 * prices and the texts of the props. Each test fills the store through PlayerPrefs, creates the
 * component on a game object and runs one engine frame so that it starts, then calls its methods
 * and looks at both their results and the stored keys. Skin states are plain ints under a prefix
 * and an index: 0 for nothing saved, 1 for unlocked, 2 for in use. Values a holder should start
 * from must be saved before that first frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Services.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/misc/Publisher.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/Localization.h"
#include "state/DataManager.h"
#include "state/PropTexts.h"
#include "state/PropType.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

class DataManagerTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the engine is ready to take a scene.
    // LoadScene only requests the load; ApplyPendingLoad carries it out, so objects created by a
    // test have an active scene. The Publisher's state is static and would carry its setup count
    // over from the test before.
    DataManagerTest() {
        Publisher::Reset();
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }

    // A data holder that has run Awake and Start.
    DataManager& Started() {
        auto& data = GameObject::Create("DataManager").AddComponent<DataManager>();
        engine.Frame(1.0f / 60);
        return data;
    }

    // Members are destroyed in reverse order, so the store and the clock outlive the services,
    // which were built on them, and the engine with its scenes.
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    FakeClock clock;
    Engine engine{std::make_unique<HeadlessBackend>()};
    Services services{*store, clock};  // after the engine: removed before its scenes go
};

TEST_F(DataManagerTest, FreshInstallReadsTheStartingGame) {
    DataManager& data = Started();
    EXPECT_EQ(data.ReadPowerData(), 10);
    EXPECT_EQ(data.ReadLevelData(), 1);
    EXPECT_EQ(data.ReadCoinData(), 0);
    EXPECT_EQ(data.ReadStarData(), 0);
    EXPECT_EQ(data.ReadPlateData(5), 0);
    EXPECT_EQ(data.ReadBackgroundData(5), 0);
    EXPECT_TRUE(store->All().empty()) << "reading must not write defaults";
}

TEST_F(DataManagerTest, ReadersReturnStoredValuesUnclamped) {
    PlayerPrefs::SetInt("Coin", 123456);
    // Negative and oversized values go in before the holder starts, so a clamp at the start or in
    // a reader would show up here. Power 25, for one, is above the 10 of a fresh install.
    PlayerPrefs::SetInt("Star", -3);  // a purchase may overdraw; nothing clamps it back
    PlayerPrefs::SetInt("Power", 25);
    PlayerPrefs::SetInt("Level", 42);
    DataManager& data = Started();
    EXPECT_EQ(data.ReadCoinData(), 123456);
    EXPECT_EQ(data.ReadStarData(), -3);
    EXPECT_EQ(data.ReadPowerData(), 25);
    EXPECT_EQ(data.ReadLevelData(), 42);
}

// Paddle and background skins are twins with their own keys.
struct SkinOps {
    // Start of the key; the skin's index follows it without padding, as in "plate10".
    const char* prefix;
    void (DataManager::*saveUnlock)(int);
    void (DataManager::*replaceUsing)(int, int);
    int (DataManager::*read)(int) const;
    void (DataManager::*initializeUsing)();
};

class SkinStateTest : public DataManagerTest, public ::testing::WithParamInterface<SkinOps> {
  protected:
    // Built apart from the code under test, so the stored keys are checked and not only the round
    // trip through the readers.
    std::string Key(int n) const { return GetParam().prefix + std::to_string(n); }
};

TEST_P(SkinStateTest, OperationsWriteTheIndexedKeys) {
    const SkinOps& ops = GetParam();
    DataManager& data = Started();

    (data.*ops.saveUnlock)(10);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(Key(10), -1), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(GetParam().prefix + std::string("010")));
    EXPECT_EQ((data.*ops.read)(10), 1);

    (data.*ops.initializeUsing)();
    // Skin 0 is put in use without being unlocked first.
    EXPECT_EQ(PlayerPrefs::GetInt(Key(0), -1), 2);

    (data.*ops.replaceUsing)(0, 4);
    // The old skin drops from 2 to 1 and the new one gets 2. Skin 4 had not been unlocked here, so
    // the replacement does not depend on an earlier state.
    EXPECT_EQ((data.*ops.read)(0), 1);
    EXPECT_EQ((data.*ops.read)(4), 2);

    // The same skin again: unlocked first, then in use, so it stays in use.
    (data.*ops.replaceUsing)(3, 3);
    EXPECT_EQ((data.*ops.read)(3), 2);
}

// The last argument names each run after its key prefix, so a failure says which of the twins
// broke. The prefixes are made of letters only, as test names require.
INSTANTIATE_TEST_SUITE_P(
    Skins, SkinStateTest,
    ::testing::Values(SkinOps{"plate", &DataManager::SaveUnlockPlateData,
                              &DataManager::ReplaceUsingPlateData, &DataManager::ReadPlateData,
                              &DataManager::InitializeUsingPlateData},
                      SkinOps{"background", &DataManager::SaveUnlockBackgroundData,
                              &DataManager::ReplaceUsingBackgroundData,
                              &DataManager::ReadBackgroundData,
                              &DataManager::InitializeUsingBackgroundData}),
    [](const auto& test) { return std::string(test.param.prefix); });

// Skin states saved by earlier builds: the keys and values on disk are the interface.
TEST_F(DataManagerTest, SkinStatesOnDiskReadAndWriteUnderTheirSavedKeys) {
    PrefTestDir dir;
    // The last three entries are not skin states. They share the store, and the comparison at the
    // end requires them to come through untouched.
    const PrefStore::Map saved{{"plate0", 1},      {"plate12", 2},       {"plate26", 1},
                               {"background3", 2}, {"background10", 1},  {"adPlate4", 2},
                               {"PlateSkin", 12},  {"BackgroundSkin", 3}};
    {
        auto earlier = PrefStore::Open(dir.path());
        // The block closes this store, so the values read below come from the file.
        for (const auto& [key, value] : saved) earlier->SetInt(key, std::get<int32_t>(value));
    }
    auto disk = PrefStore::Open(dir.path());
    // Moves PlayerPrefs from the fixture's memory store to the file before the holder starts.
    PlayerPrefs::Use(disk.get());
    DataManager& data = Started();
    // Goes over every shop index, so the gaps count too: plate1 has no key and must read 0,
    // plate12 must read 2.
    for (int k = 0; k < 27; ++k) {
        SCOPED_TRACE(k);
        auto state = [&](const std::string& key) {
            auto it = saved.find(key);
            return it == saved.end() ? 0 : std::get<int32_t>(it->second);
        };
        EXPECT_EQ(data.ReadPlateData(k), state("plate" + std::to_string(k)));
        EXPECT_EQ(data.ReadBackgroundData(k), state("background" + std::to_string(k)));
    }

    data.ReplaceUsingPlateData(12, 26);
    data.SaveUnlockBackgroundData(0);
    data.ReplaceUsingBackgroundData(3, 10);
    // Starting from the saved map and changing five keys also proves what stays: PlateSkin is
    // still 12 though plate26 is now in use, and a stray extra key would fail the comparison.
    PrefStore::Map expected = saved;
    expected["plate12"] = 1;
    expected["plate26"] = 2;
    expected["background0"] = 1;
    expected["background3"] = 1;
    expected["background10"] = 2;
    // PlayerPrefs has to let go of the file store before it is destroyed on the next line. The
    // file is then opened afresh, so the check covers what reached the disk.
    PlayerPrefs::Use(store.get());
    disk.reset();
    EXPECT_EQ(PrefStore::Open(dir.path())->All(), expected);
}

TEST_F(DataManagerTest, PriceTablesAreBuiltAtStartAndAgreeWithTheUnlockWays) {
    DataManager& data = Started();
    ASSERT_EQ(data.platePrice.size(), 27u);
    ASSERT_EQ(data.backgroundPrice.size(), 27u);
    EXPECT_EQ(data.platePrice[4], 1200);
    EXPECT_EQ(data.backgroundPrice[12], 6000);

    // The vectors are held by reference, so the holder must outlive the loop.
    struct Shop {
        const char* name;
        const std::vector<int>& prices;
        const std::vector<int>& ways;
        size_t sprites;
    };
    for (const Shop& shop : {Shop{"plate", data.platePrice, data.plateUnlockWay, data.plate.size()},
                             Shop{"background", data.backgroundPrice, data.backgroundUnlockWay,
                                  data.background.size()}}) {
        SCOPED_TRACE(shop.name);
        // An assertion, because the loop below indexes both vectors by the same number.
        ASSERT_EQ(shop.ways.size(), shop.prices.size());
        EXPECT_EQ(shop.sprites, shop.prices.size()) << "one look per shop entry";
        EXPECT_EQ(shop.prices[0], 0);
        // Entry 0 costs 0 like an ad skin but must have another way, so the loop starts at 1.
        EXPECT_NE(shop.ways[0], 0) << "the default skin must not ask for ads";
        for (size_t i = 1; i < shop.prices.size(); ++i) {
            int price = shop.prices[i];
            // A price of 0 means way 0, 1 to 100 means way 2, and more means way 1. Plate 4 at
            // 1200 and background 12 at 6000 both come out as 1.
            int expected = price == 0 ? 0 : price <= 100 ? 2 : 1;
            EXPECT_EQ(shop.ways[i], expected) << "skin " << i << " priced " << price;
        }
    }
}

TEST_F(DataManagerTest, AwakeTakesInstanceAndSetsUpThePublisherOnce) {
    auto& first = GameObject::Create("first").AddComponent<DataManager>();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(DataManager::Instance, &first);
    EXPECT_EQ(Publisher::setupCalls(), 1);

    // A second holder takes over; removing the first then must not empty the slot.
    auto& second = GameObject::Create("second").AddComponent<DataManager>();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(DataManager::Instance, &second);
    GameObject::Destroy(first.gameObject());
    engine.Frame(1.0f / 60);
    // The slot may be cleared only by the holder it points to. Destruction takes effect by the
    // next frame, hence a frame before each check.
    EXPECT_EQ(DataManager::Instance, &second);
    GameObject::Destroy(second.gameObject());
    engine.Frame(1.0f / 60);
    EXPECT_EQ(DataManager::Instance, nullptr);
}

TEST_F(DataManagerTest, StartFollowsTheSavedLanguage) {
    struct Case {
        int saved;  // -1: nothing saved
        // Position in the list of language names, which is not the saved number: 0 and 1 trade
        // places and 2 stays 2.
        int index;
        const char* splitTitle;
    };
    // The case with nothing saved must come first, since the store is shared by the cases and
    // later ones leave the key behind.
    for (const Case& c : {Case{-1, 0, "Split ball"}, Case{0, 1, "裂解球"}, Case{1, 0, "Split ball"},
                          Case{2, 2, "انقسام الكرة"}}) {
        SCOPED_TRACE(c.saved);
        if (c.saved >= 0) PlayerPrefs::SetInt("CurrentLanguage", c.saved);
        // Created before the data holder, so the language is there to be read when that one
        // starts.
        auto& holder = GameObject::Create("Localization").AddComponent<Localization>();
        DataManager& data = Started();
        EXPECT_EQ(data.language, (std::vector<std::string>{"ENGLISH", "中文", "لغة عربية"}));
        EXPECT_EQ(data.index, c.index);
        ASSERT_EQ(data.propTitle.size(), 9u);
        EXPECT_EQ(data.propTitle[int(Prop_Type::Cracking)], c.splitTitle);
        GameObject::Destroy(data.gameObject());
        GameObject::Destroy(holder.gameObject());
        // Lets both destructions finish, so the next case does not meet the old holders.
        engine.Frame(1.0f / 60);
    }
}

TEST_F(DataManagerTest, LanguageSwitchRebuildsTextsAndIgnoresUnknownLanguages) {
    PlayerPrefs::SetInt("CurrentLanguage", 2);
    auto& holder = GameObject::Create("Localization").AddComponent<Localization>();
    DataManager& data = Started();
    ASSERT_EQ(data.propTitle[int(Prop_Type::Destroy)], "كرة هدم");
    holder.SetLanguageIsChinese(Language::EN);
    data.LanguageSwitch();
    EXPECT_EQ(data.propTitle[int(Prop_Type::Destroy)], "Wrecking ball");
    // rfind from position 0 finds only a match at the very start, so this is a prefix test.
    EXPECT_EQ(data.propExplanation[int(Prop_Type::Weight)].rfind("Weight ball: \r\n", 0), 0u);

    // 7 is no known language. The switch must keep the English texts already built, neither
    // emptying them nor reading past a table.
    holder.SetLanguageIsChinese(static_cast<Language>(7));
    data.LanguageSwitch();
    EXPECT_EQ(data.propTitle[int(Prop_Type::Destroy)], "Wrecking ball");
}

TEST_F(DataManagerTest, EveryLanguageNamesAndExplainsAllNineKinds) {
    for (int language : {0, 1, 2}) {
        const PropTextTable* texts = FindPropTexts(language);
        ASSERT_NE(texts, nullptr);
        for (int kind = 0; kind < kPropTypeCount; ++kind) {
            SCOPED_TRACE(std::to_string(language) + "/" + std::to_string(kind));
            EXPECT_FALSE(texts->titles[kind].empty());
            // "<name>:" then the line break the help panel expects.
            EXPECT_NE(texts->explanations[kind].find("\r\n"), std::string_view::npos);
        }
    }
    // The languages are 0 to 2, so 3 is the first number without a table and gives null.
    EXPECT_EQ(FindPropTexts(3), nullptr);
}

}  // namespace
}  // namespace bt
