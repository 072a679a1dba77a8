/*
 * Alters saved stores through plain SQL and checks how PrefStore::Open copes. Most tests save some
 * progress, change the file on a separate connection, then open it again with stderr captured. A
 * row that cannot be read must cost only itself: it counts as absent, is named in one line and
 * stays in the file until a new value replaces it. A sound file the store cannot use must instead
 * make Open throw LeftUntouched, with its bytes and its folder unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefFiles.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// A player's progress, saved the ordinary way.
void SaveProgress(const fs::path& dir) {
    // The store is dropped on return, so callers alter the file with no store open on it.
    auto store = PrefStore::Open(dir);
    store->SetInt("Level", 7);
    store->SetInt("Star", 30);
    store->SetInt("Power", 4);
    store->SetString("signData", "3/5/2024 9:07:03 PM");
}

void ExpectProgress(const PrefStore& store) {
    // The defaults given here differ from the saved values (1 against 7, 10 against 4), so a lost
    // row cannot pass for a kept one.
    EXPECT_EQ(store.GetInt("Level", 1), 7);
    EXPECT_EQ(store.GetInt("Star"), 30);
    EXPECT_EQ(store.GetInt("Power", 10), 4);
    EXPECT_EQ(store.GetString("signData"), "3/5/2024 9:07:03 PM");
}

// Every row of the store's table as SQL literals, in key order.
std::string Rows(const fs::path& file) {
    // quote() writes text, blobs and numbers differently, so a value whose type was changed shows
    // up as well; sorting by it gives a fixed order even for a key that is not text.
    return SqlText(file,
                   "SELECT group_concat(quote(key) || ',' || quote(kind) || ',' || quote(value), "
                   "';') FROM (SELECT * FROM prefs ORDER BY quote(key))");
}

// Only text ended by a newline counts as a line: "a\nb\n" gives two, "a\nb" gives one, and empty
// text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(PrefStoreDamage, RowItCannotReadIsAbsentKeptAndNamed) {
    struct Case {
        const char* name;
        const char* sql;
        const char* named;  // what the stderr line must name
    };
    // Kind 0 marks an integer here and 2 a text. 1099511627776 is 2 to the 40th, a valid SQLite
    // integer but too big for 32 bits. The last row has no text key to quote, so its line need
    // only mention a key.
    const std::vector<Case> cases = {
        {"text in an integer", "INSERT INTO prefs VALUES ('Coin', 0, 'abc')", "\"Coin\""},
        {"real in an integer", "INSERT INTO prefs VALUES ('Coin', 0, 12.5)", "\"Coin\""},
        {"integer beyond 32 bits", "INSERT INTO prefs VALUES ('Coin', 0, 1099511627776)",
         "\"Coin\""},
        {"blob in a text", "INSERT INTO prefs VALUES ('Coin', 2, x'00ff')", "\"Coin\""},
        {"unknown kind", "INSERT INTO prefs VALUES ('Coin', 7, 12)", "\"Coin\""},
        {"kind that is not a number", "INSERT INTO prefs VALUES ('Coin', 'int', 12)", "\"Coin\""},
        {"key that is not text", "INSERT INTO prefs VALUES (x'436f696e', 0, 12)", "key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefTestDir dir;
        SaveProgress(dir.path());
        Sql(dir.file(), c.sql);
        // Taken after the damage, so the comparison at the end shows that the bad row was neither
        // mended nor removed.
        const std::string rows = Rows(dir.file());
        // The second open must say the same as the first: reporting a row must not change it or
        // silence later reports.
        for (int open = 0; open < 2; ++open) {
            testing::internal::CaptureStderr();
            const auto store = PrefStore::Open(dir.path());
            const auto lines = Lines(testing::internal::GetCapturedStderr());
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
            ExpectProgress(*store);
            EXPECT_FALSE(store->HasKey("Coin"));
            EXPECT_EQ(store->GetInt("Coin", -1), -1);
        }
        // One bad row must not get the whole file treated as corrupt and moved aside.
        EXPECT_TRUE(AsideFiles(dir.path()).empty());
        EXPECT_EQ(Rows(dir.file()), rows);
    }
}

TEST(PrefStoreDamage, RowWithoutAKeyIsSkipped) {
    PrefTestDir dir;
    Sql(dir.file(),
        "CREATE TABLE prefs(key TEXT UNIQUE, kind INTEGER NOT NULL, value);"
        "PRAGMA application_id = 1112821862; PRAGMA user_version = 1;"
        "INSERT INTO prefs VALUES (NULL, 0, 5), ('Level', 0, 7);");
    testing::internal::CaptureStderr();
    const auto store = PrefStore::Open(dir.path());
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()).size(), 1u);
    EXPECT_EQ(store->GetInt("Level", 1), 7);
    // Writing another key must leave the row with the NULL key in the table, as the count below
    // shows.
    store->SetInt("Coin", 3);
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
    EXPECT_EQ(SqlText(dir.file(), "SELECT count(*) FROM prefs WHERE key IS NULL"), "1");
}

TEST(PrefStoreDamage, NumbersWrittenAsTheOtherKindStillRead) {
    PrefTestDir dir;
    SaveProgress(dir.path());
    // A whole real such as 5000.0 still reads as an integer, and the integer 900 as a float. 1e10
    // is whole too, but lies beyond the 32-bit limit of 2147483647, so it alone is reported.
    Sql(dir.file(),
        "INSERT INTO prefs VALUES ('Coin', 0, 5000.0), ('RecoveryTime', 1, 900), "
        "('Huge', 0, 1e10)");
    testing::internal::CaptureStderr();
    const auto store = PrefStore::Open(dir.path());
    const auto lines = Lines(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Huge\""), std::string::npos) << lines[0];
    EXPECT_EQ(store->GetInt("Coin"), 5000);
    EXPECT_EQ(store->GetFloat("RecoveryTime"), 900.0f);
    ExpectProgress(*store);
}

TEST(PrefStoreDamage, TheFileIsCopiedAsideBeforeANewValueReplacesARowItCouldNotRead) {
    PrefTestDir dir;
    SaveProgress(dir.path());
    Sql(dir.file(), "INSERT INTO prefs VALUES ('Coin', 0, 'abc')");
    testing::internal::CaptureStderr();
    {
        const auto store = PrefStore::Open(dir.path());
        // Saving a different key must not touch the unreadable row, so 'abc' is still there
        // afterwards; only the write to Coin further down replaces it.
        store->SetInt("Level", 8);
        store->Save();
        EXPECT_EQ(SqlText(dir.file(), "SELECT value FROM prefs WHERE key = 'Coin'"), "abc");
        store->SetInt("Coin", 40);
    }
    // The block has closed the store by now, so the copy and the new value must both be on disk.
    const std::string said = testing::internal::GetCapturedStderr();
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.db.unreadable-"))
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u) << said;
    EXPECT_NE(said.find(copies[0].string()), std::string::npos) << said;
    EXPECT_EQ(SqlText(copies[0], "SELECT value FROM prefs WHERE key = 'Coin'"), "abc");
    // An exact match: the copy holds the player's whole save, so nobody but the owner gets access.
    EXPECT_EQ(fs::status(copies[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    testing::internal::CaptureStderr();
    const auto store = PrefStore::Open(dir.path());
    // With the bad row replaced there is nothing left to report, so this open must be silent.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store->GetInt("Coin"), 40);
    EXPECT_EQ(store->GetInt("Level"), 8);
}

// Files that are sound databases but not a store this version may write: they are another
// program's or a later version's, and stay exactly as they are while the game refuses to start.
TEST(PrefStoreDamage, SoundFileItCannotUseIsLeftUntouched) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"store of a newer version",
         [](const fs::path& dir) {
             SaveProgress(dir);
             Sql(dir / "prefs.db", "PRAGMA user_version = 2");
         },
         "newer"},
        {"another program's database",
         [](const fs::path& dir) { Sql(dir / "prefs.db", "CREATE TABLE scores(name, points);"); },
         "not a Brick Town"},
        {"store whose table layout changed",
         [](const fs::path& dir) {
             SaveProgress(dir);
             Sql(dir / "prefs.db", "ALTER TABLE prefs RENAME COLUMN kind TO sort;");
         },
         "cannot use"},
        {"store with a trigger planted in it",
         [](const fs::path& dir) {
             SaveProgress(dir);
             // The trigger would delete Star as soon as a row is updated, so the store has to be
             // refused before anything is written to it.
             Sql(dir / "prefs.db",
                 "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN "
                 "DELETE FROM prefs WHERE key = 'Star'; END;");
         },
         "triggers or views"},
        {"store with a view in it",
         [](const fs::path& dir) {
             SaveProgress(dir);
             Sql(dir / "prefs.db", "CREATE VIEW coins AS SELECT value FROM prefs;");
         },
         "triggers or views"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefTestDir dir;
        c.make(dir.path());
        // The comparison covers the raw bytes, so even a change to the database header would
        // count.
        const std::string original = PrefTestDir::Read(dir.file());
        testing::internal::CaptureStderr();
        try {
            // Only LeftUntouched is caught: returning normally reaches ADD_FAILURE, and any other
            // exception fails the test.
            PrefStore::Open(dir.path());
            ADD_FAILURE() << "opened it";
        } catch (const PrefStore::LeftUntouched& refused) {
            const std::string what = refused.what();
            EXPECT_NE(what.find(dir.file().string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
        EXPECT_TRUE(PrefTestDir::Read(dir.file()) == original) << "the file changed";
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        // No copy, log or shared memory file may be left beside the database either.
        EXPECT_EQ(names, std::vector<std::string>{"prefs.db"});
    }
}

}  // namespace
}  // namespace bt
