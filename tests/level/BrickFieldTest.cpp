/*
 * Feeds level texts to ParseBrickField and level numbers to LoadBrickField, then checks the bricks
 * that come out or the exact text of the error thrown. The parsing tests work on strings in
 * memory, the loading test on files in a temporary folder, and the last test on the real Level
 * folder under BT_ASSET_DIR. One helper judges the arena fit for small, full and shipped fields
 * alike. The asset root is shared state that ScratchAssets redirects for its lifetime, so shipped
 * levels must not be loaded while one is alive.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "level/BrickField.h"
#include "level/IntroductionLevels.h"
#include "platform/assets/Assets.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// Room the arena leaves for bricks, in world units: the side walls stand at x = +-2.8, the top
// wall begins near y = 3.59, and below y = -3 the ball and paddle need the space.
constexpr float kArenaHalfWidth = 2.8f;
constexpr float kTopWallFace = 3.59f;
constexpr float kLowestBrickEdge = -3.0f;

// Taking the absolute x tests both side walls at once. With the 0.2 margins a brick may reach x =
// +-2.6 and y = 3.39, while the bottom edge may lie exactly on -3. The checks are non-fatal, so
// one call can report several broken limits for the same brick.
void ExpectInsideArena(const BrickCell& b) {
    EXPECT_LE(std::abs(b.center.x) + b.size.x / 2, kArenaHalfWidth - 0.2f)
        << "no ball-sized gap beside the wall at column " << b.column;
    EXPECT_LE(b.center.y + b.size.y / 2, kTopWallFace - 0.2f) << "row " << b.row;
    EXPECT_GE(b.center.y - b.size.y / 2, kLowestBrickEdge) << "row " << b.row;
}

TEST(BrickFieldTest, ParsesKindsAndPlacesBricksOnTheGrid) {
    // Mixes CRLF endings, blank lines, comments and a '#' inside quotes, none of which may change
    // the result. The comment between the rows is not counted as a row, but the row of eight dots
    // is, so the letters L to V land in row 2 and D in row 3.
    const char* text =
        "# a comment line\r\n"
        "level 3   # trailing comment\r\n"
        "\r\n"
        "title \"Hash # inside\"\r\n"
        "grid\r\n"
        "o......E\r\n"
        "   # a comment between rows\r\n"
        "........\r\n"
        ".LCWBFZV\r\n"
        "D.......\r\n";
    BrickField field = ParseBrickField(text, "mem.txt");
    EXPECT_EQ(field.level, 3);
    EXPECT_EQ(field.title, "Hash # inside");
    EXPECT_EQ(field.rows, 4);
    // Fatal, because the code below indexes up to the fourth brick. The count is 2 + 0 + 7 + 1
    // from the four rows.
    ASSERT_EQ(field.bricks.size(), 10u);

    // Keys are column first, then row, both counted from 0.
    const std::map<std::pair<int, int>, Block_Type> expected{
        {{0, 0}, Block_Type::Normal},    {{7, 0}, Block_Type::Evolution},
        {{1, 2}, Block_Type::LongBoard}, {{2, 2}, Block_Type::Cracking},
        {{3, 2}, Block_Type::Weight},    {{4, 2}, Block_Type::Bomb},
        {{5, 2}, Block_Type::Flame},     {{6, 2}, Block_Type::Lightning},
        {{7, 2}, Block_Type::Variety},   {{0, 3}, Block_Type::Destroy}};
    for (const BrickCell& b : field.bricks) {
        auto it = expected.find({b.column, b.row});
        // Must stop the test here: the next line reads through the iterator, which is invalid at
        // end().
        ASSERT_NE(it, expected.end()) << b.column << "," << b.row;
        EXPECT_EQ(b.type, it->second) << b.column << "," << b.row;
        ExpectInsideArena(b);
    }

    // Left to right and top to bottom, mirrored about the centre line, neighbours not touching.
    const BrickCell& topLeft = field.bricks.front();
    const BrickCell& topRight = field.bricks[1];
    EXPECT_FLOAT_EQ(topLeft.center.x, -topRight.center.x);
    EXPECT_FLOAT_EQ(topLeft.center.y, topRight.center.y);
    const BrickCell& below = field.bricks.back();
    EXPECT_LT(below.center.y, topLeft.center.y);
    // In file order the third and fourth bricks are L and C, side by side in columns 1 and 2 of
    // row 2. Their centres must lie further apart than one brick width, which leaves a gap between
    // them.
    const BrickCell& l = field.bricks[2];
    const BrickCell& c = field.bricks[3];
    EXPECT_GT(c.center.x - l.center.x, l.size.x);
}

TEST(BrickFieldTest, AcceptsAByteOrderMark) {
    // The three bytes are the UTF-8 byte order mark. The third argument is the level number the
    // caller expects, and it agrees with the text here; the loading test covers a mismatch.
    BrickField field = ParseBrickField("\xEF\xBB\xBFlevel 4\ngrid\n...o....\n", "bom.txt", 4);
    EXPECT_EQ(field.level, 4);
    EXPECT_EQ(field.bricks.size(), 1u);
}

TEST(BrickFieldTest, FullestFieldStillFitsTheArena) {
    std::string text = "level 1\ngrid\n";
    for (int r = 0; r < kFieldMaxRows; ++r) text += std::string(kFieldColumns, 'o') + "\n";
    BrickField field = ParseBrickField(text, "full.txt");
    ASSERT_EQ(field.bricks.size(), size_t(kFieldColumns * kFieldMaxRows));
    for (const BrickCell& b : field.bricks) ExpectInsideArena(b);
}

TEST(BrickFieldTest, MalformedFilesNameFileAndLine) {
    const std::string row(kFieldColumns, 'o');
    const std::string tenRows = [&] {
        std::string rows;
        for (int r = 0; r <= kFieldMaxRows; ++r) rows += row + "\n";
        return rows;
    }();
    struct Case {
        std::string text;
        std::string message;
    };
    // Line numbers count from 1 and include the header lines. The row with the escape sequence is
    // also 11 bytes long, yet its message names the unknown brick, so that finding has to win over
    // the column count. C2 9B is well-formed UTF-8 but is expected in escaped form, because it
    // encodes the control character U+009B.
    const Case cases[] = {
        {"level 7\ngrid\noooooooo\nooQooooo\n", "7.txt:4: unknown brick 'Q'"},
        {"level 7\ngrid\nooo\x07oooo\n", "7.txt:3: unknown brick '\\x07'"},
        // The file's own bytes never reach the terminal raw: no escape sequences, no broken
        // UTF-8; well-formed letters from outside ASCII are shown as they are.
        {"level 7\ngrid\nooo\x1b[2Joooo\n", "7.txt:3: unknown brick '\\x1b'"},
        {"level 7\ngrid\nooo\xc3\xa9oooo\n", "7.txt:3: unknown brick '\xc3\xa9'"},
        {"level 7\ngrid\nooo\xffoooo\n", "7.txt:3: unknown brick '\\xff'"},
        {"\x1b]0;pwned\x07\n", "7.txt:1: expected 'level <n>' first, found '\\x1b]0;pwned\\x07'"},
        {"level \xc3\x28\n", "7.txt:1: bad level number '\\xc3('"},
        {"level 7\nspeed \xc3\xa9\x80\xc2\x9b\n",
         "7.txt:2: unknown line 'speed \xc3\xa9\\x80\\xc2\\x9b'"},
        {"level 7\ngrid\noooooooo\nooooooo\n", "7.txt:4: ragged row: 7 cells, every row needs 8"},
        {"level 7\ngrid\nooooooooo\n", "7.txt:3: too many columns: 9, the arena fits 8"},
        {"level 7\ngrid\n" + tenRows, "7.txt:12: too many rows: the arena fits 9"},
        {"level 7\ntitle \"x\"\n", "7.txt:2: missing grid"},
        {"# only a comment\n", "7.txt:1: missing 'level <n>' line"},
        {"", "7.txt:1: missing 'level <n>' line"},
        {"level 7\ngrid\n........\n\n", "7.txt:2: the grid has no bricks"},
        {"level seven\ngrid\n" + row, "7.txt:1: bad level number 'seven'"},
        {"level 0\ngrid\n" + row, "7.txt:1: bad level number '0'"},
        {"level 99999999999\ngrid\n" + row, "7.txt:1: bad level number '99999999999'"},
        {"grid\n" + row, "7.txt:1: expected 'level <n>' first, found 'grid'"},
        {"level 7\nspeed 3\ngrid\n" + row, "7.txt:2: unknown line 'speed 3'"},
        {"level 7\ntitle Burger\ngrid\n" + row, "7.txt:2: title needs one quoted text"},
        {"level 7\ntitle \"a\"\ntitle \"b\"\ngrid\n" + row, "7.txt:3: second title"},
        {"level 7\nlevel 8\ngrid\n" + row, "7.txt:2: second level line"},
        {"level 7\ngrid 2\n" + row, "7.txt:2: unexpected text after 'grid'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            (void)ParseBrickField(c.text, "7.txt");
            // Reached only if parsing returned normally. Exceptions of another type are not caught
            // here, so they fail the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const BrickFieldError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A scratch resource folder for files the shipped assets must not contain.
class ScratchAssets {
  public:
    ScratchAssets() {
        std::string pattern = (fs::temp_directory_path() / "bt-level-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer,
        // and the pattern holds the real folder name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        fs::create_directories(root_ / "Level");
        // Comes last, so a constructor that throws earlier leaves the asset root unchanged; the
        // destructor would not run then to reset it.
        Assets::SetRoot(root_);
    }
    ~ScratchAssets() {
        Assets::SetRoot({});
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // A copy would delete the folder and reset the asset root while the other object still relies
    // on both.
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    fs::path Write(int level, const std::string& text) const {
        fs::path file = root_ / "Level" / (std::to_string(level) + ".txt");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. Binary mode keeps the line endings as given.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    fs::path root_;
};

TEST(BrickFieldTest, LoadingNamesTheFileItRead) {
    ScratchAssets assets;
    fs::path bad = assets.Write(7, "level 7\ngrid\nooooXooo\n");
    // The file is named 8 but its first line says 3, so the text is well formed and only the
    // comparison with the requested level can reject it.
    fs::path misnumbered = assets.Write(8, "level 3\ngrid\noooooooo\n");
    struct Case {
        int level;
        std::string message;
    };
    for (const Case& c : {Case{7, bad.string() + ":3: unknown brick 'X'"},
                          Case{8, misnumbered.string() + ":1: level line says 3, expected 8"}}) {
        try {
            (void)LoadBrickField(c.level);
            ADD_FAILURE() << "level " << c.level << " accepted";
        } catch (const BrickFieldError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Level 9 was never written. Only parts of the message are compared, and no line number may
    // follow the file name, since no line was read.
    try {
        (void)LoadBrickField(9);
        ADD_FAILURE() << "missing file accepted";
    } catch (const BrickFieldError& e) {
        EXPECT_NE(std::string(e.what()).find("Level/9.txt: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("cannot read"), std::string::npos) << e.what();
    }
}

// The level that introduces each special brick kind; a field before it must not drop that kind.
std::map<Block_Type, int> IntroductionLevelOfBrickKind() {
    std::map<Block_Type, int> levels;
    // A brick kind's number is one above that of the matching prop kind, hence the + 1. Reordering
    // either enum breaks this mapping. Levels without an introduction add no entry.
    for (int level = 1; level <= 100; ++level)
        if (std::optional<Prop_Type> kind = IntroducedKind(level))
            levels[Block_Type(int(*kind) + 1)] = level;
    return levels;
}

TEST(BrickFieldTest, EveryShippedLevelLoadsFitsAndIntroducesKindsInOrder) {
    std::vector<int> levels;
    for (const auto& entry : fs::directory_iterator(fs::path(BT_ASSET_DIR) / "Level")) {
        // Checked before the name is parsed, because std::stoi throws on a stem that does not
        // begin with a number.
        ASSERT_EQ(entry.path().extension(), ".txt") << entry.path();
        levels.push_back(std::stoi(entry.path().stem().string()));
    }
    // Directory iteration has no fixed order. Sorting the numbers, not the names, puts 10 after 9.
    std::sort(levels.begin(), levels.end());
    ASSERT_FALSE(levels.empty());
    // Level i + 1 must sit at index i: with 1, 2, 4 the check fails at index 2, where 3 is
    // expected.
    for (size_t i = 0; i < levels.size(); ++i)
        ASSERT_EQ(levels[i], int(i) + 1) << "levels are numbered without gaps";

    const std::map<Block_Type, int> introducedAt = IntroductionLevelOfBrickKind();
    for (int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        BrickField field = LoadBrickField(level);
        bool showsIntroducedKind = false;
        for (const BrickCell& b : field.bricks) {
            ExpectInsideArena(b);
            auto intro = introducedAt.find(b.type);
            // Kinds that no level introduces may appear anywhere.
            if (intro == introducedAt.end()) continue;
            EXPECT_GE(level, intro->second) << "kind " << int(b.type) << " before its level";
            showsIntroducedKind |= intro->second == level;
        }
        // Works in both directions: an introduction level must contain at least one brick of its
        // new kind, and for the other levels both sides are false.
        EXPECT_EQ(showsIntroducedKind, IntroducedKind(level).has_value());
    }
}

}  // namespace
}  // namespace bt
