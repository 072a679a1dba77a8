/*
 * Checks the parser for "key = value" text tables and the tables that read their text from asset
 * files. The first tests hand text straight to Parse, so each rule and each error can be pinned to
 * a line. The later ones construct a table from a path, which opens nothing until the first Get,
 * and so depend on the asset root in force at that moment. Malformed text and a missing file both
 * surface as TextTableError, whereas an unknown key is simply no value.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

#include "platform/assets/Assets.h"
#include "platform/assets/TextTable.h"
#include "platform/assets/TextTableError.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

TEST(TextTableTest, ParsesCommentsEscapesAndUtf8Values) {
    // A doubled backslash in these literals reaches the parser as a single one, so "\\n" is an
    // escape for it to decode while "\n" ends a line. The byte order mark in front must be
    // skipped, or the first line would not begin with # and would not pass as a comment.
    const TextTable table = TextTable::Parse(
        "\xEF\xBB\xBF# heading\n"
        "\n"
        "   # indented comment\n"
        "title = Victory!\r\n"
        "  spaced.key-1   =   padded value  \n"
        "two_lines = first\\nsecond\\r\\n\\ttabbed \\\\ done\n"
        "equation = a = b # not a comment\n"
        "empty =\n"
        "ar = جارٍ التحميل...\n"
        "zh = 加载中...",  // no newline at the end of the file
        "t.txt");
    struct Case {
        const char* key;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"title", "Victory!"},  // CRLF line ending dropped
        {"spaced.key-1", "padded value"},
        {"two_lines", "first\nsecond\r\n\ttabbed \\ done"},
        {"equation", "a = b # not a comment"},
        {"empty", ""},
        {"ar", "جارٍ التحميل..."},
        {"zh", "加载中..."},
        {"missing", std::nullopt},
        {"Title", std::nullopt},  // keys are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table.Get(c.key), c.text);
    }
}

TEST(TextTableTest, MalformedLinesNameFileAndLine) {
    struct Case {
        const char* content;
        int line;
        const char* problem;
    };
    const Case cases[] = {
        {"ok = 1\nno equals sign\n", 2, "expected 'key = value'"},
        {"# c\n\n = value\n", 3, "empty key"},
        {"two words = x\n", 1, "key 'two words' may only hold"},
        {"ok = 1\r\nagain = 2\r\nok = 3\r\n", 3, "already defined on line 1"},
        {"a = tab\\q\n", 1, "unknown escape '\\q'"},
        {"a = b\nc = ends with\\\n", 2, "lone '\\'"},
        {"a = \xC3\n", 1, "not valid UTF-8"},          // truncated sequence
        {"a = \xC0\xAF\n", 1, "not valid UTF-8"},      // overlong '/'
        {"a = \xED\xA0\x80\n", 1, "not valid UTF-8"},  // surrogate
        {"a = \x80\n", 1, "not valid UTF-8"},          // stray continuation byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        try {
            (void)TextTable::Parse(c.content, "texts/xx.txt");
            // Reached only if Parse did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "parsed without error";
        } catch (const TextTableError& e) {
            EXPECT_EQ(e.file(), "texts/xx.txt");
            EXPECT_EQ(e.line(), c.line);
            const std::string what = e.what();
            EXPECT_TRUE(what.starts_with("texts/xx.txt:" + std::to_string(c.line) + ": ")) << what;
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
        }
    }
}

// A table on disk is only read when first asked, and its errors name the real file.
TEST(TextTableTest, FileIsReadOnFirstUseAndErrorsNameIt) {
    // The process id in the folder name keeps test runs at the same time out of each other's
    // files.
    const fs::path root = fs::temp_directory_path() / ("bt-texts-" + std::to_string(getpid()));
    fs::create_directories(root / "texts");
    Assets::SetRoot(root);

    const TextTable bad("texts/bad.txt");
    const TextTable missing("texts/none.txt");
    std::ofstream(root / "texts/bad.txt") << "a = 1\nb\n";  // written after the table was made
    try {
        (void)bad.Get("a");
        ADD_FAILURE() << "malformed file accepted";
    } catch (const TextTableError& e) {
        // The error carries the full path under the root, not the relative name the table was
        // given.
        EXPECT_EQ(e.file(), (root / "texts/bad.txt").string());
        EXPECT_EQ(e.line(), 2);
    }
    EXPECT_THROW((void)missing.Get("a"), TextTableError);

    // Puts the built-in asset folder back, which the shipped tables below are read from.
    Assets::SetRoot({});
    fs::remove_all(root);
}

// The scenes show these keys from their first frame; each language must have its own text.
TEST(TextTableTest, ShippedTablesTranslateEverySceneKey) {
    const TextTable en("texts/en.txt");
    const TextTable zh("texts/zh.txt");
    const TextTable ar("texts/ar.txt");
    for (const char* key : {"loading", "start", "win", "lose", "again", "continue", "home"}) {
        SCOPED_TRACE(key);
        // Assertions rather than expectations, since the values are dereferenced below and a
        // missing key would have none.
        ASSERT_TRUE(en.Get(key));
        ASSERT_TRUE(zh.Get(key));
        ASSERT_TRUE(ar.Get(key));
        // Catches a key whose English text was copied over and left untranslated.
        EXPECT_NE(*zh.Get(key), *en.Get(key));
        EXPECT_NE(*ar.Get(key), *en.Get(key));
    }
    EXPECT_EQ(en.Get("win"), "Victory!");
    EXPECT_EQ(zh.Get("again"), "重试");
    EXPECT_EQ(ar.Get("home"), "الرئيسية");
}

}  // namespace
}  // namespace bt
