#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

#include "platform/assets/Assets.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// A throwaway asset root holding a few files of each kind the game looks up.
class AssetsTest : public ::testing::Test {
  protected:
    AssetsTest() {
        fs::create_directories(root);
        for (const char* file :
             {"Level/7.txt", "Level/8.wav", "Sound/hit.wav", "Sound/Eat.ogg", "Sound/both.wav",
              "Sound/both.ogg", "Music/bgm.ogg", "sprites/ball.svg", "notes"}) {
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << file;
        }
        Assets::SetRoot(root);
    }
    ~AssetsTest() override {
        Assets::SetRoot({});
        fs::remove_all(root);
    }
    const fs::path root = fs::temp_directory_path() / ("bt-assets-" + std::to_string(getpid()));
};

TEST_F(AssetsTest, ResourcePathsTakeTheExtensionOfTheirFolder) {
    struct Case {
        const char* relative;
        const char* file;  // nullptr: nothing exists
    };
    const Case cases[] = {
        {"Level/7", "Level/7.txt"},
        {"Level/8", nullptr},  // a level is text; a sound of the same name does not count
        {"Sound/hit", "Sound/hit.wav"},
        {"Sound/Eat", "Sound/Eat.ogg"},
        {"Sound/both", "Sound/both.wav"},  // wav wins over ogg
        {"Music/bgm", "Music/bgm.ogg"},
        {"sprites/ball.svg", "sprites/ball.svg"},
        {"sprites/ball", nullptr},  // sprites are named with their extension
        {"Sound/eat", nullptr},     // names are case-sensitive
        {"notes", "notes"},
        {"Level/9", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(Assets::Exists(c.relative), c.file != nullptr);
        EXPECT_EQ(Assets::Path(c.relative), root / (c.file ? c.file : c.relative));
    }
}

TEST_F(AssetsTest, ReadTextGivesTheResolvedFileOrNothing) {
    EXPECT_EQ(Assets::ReadText("Level/7"), "Level/7.txt");
    EXPECT_EQ(Assets::ReadText("Level/9"), std::nullopt);
    EXPECT_EQ(Assets::ReadText("Level"), std::nullopt);  // a folder is not a resource
}

TEST_F(AssetsTest, EmptyRootRestoresTheBuiltInAssetFolder) {
    Assets::SetRoot({});
    EXPECT_EQ(Assets::root(), fs::path(BT_ASSET_DIR));
    EXPECT_TRUE(Assets::Exists("texts/en.txt"));
}

}  // namespace
}  // namespace bt
