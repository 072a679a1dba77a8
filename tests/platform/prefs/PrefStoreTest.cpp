/*
 * Exercises the preference store through its public calls: values and keys that must survive a
 * reopen, reads across kinds, nested transactions, recovery from damaged files, and the paths and
 * permissions of what it creates. Most tests write through one store, let it go out of scope, and
 * compare what a second store loads from the same temporary directory, so closing the first is
 * what puts the data on disk. The damage tests first build or spoil prefs.db by hand, then check
 * the loaded rows, the report on stderr and the copy moved aside.
 */
#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/platform/prefs/PrefFiles.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

// prefs.db.corrupt-YYYYMMDD-HHMMSS
bool IsCorruptName(const std::string& name) {
    // The 17 characters of the prefix and 15 of the stamp, 8 digits, a dash and 6 digits, make 32.
    // The dash sits at index 17 + 8 = 25, as in prefs.db.corrupt-20240305-090703.
    const std::string prefix = "prefs.db.corrupt-";
    if (name.size() != prefix.size() + 15 || !name.starts_with(prefix)) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        bool dash = i == prefix.size() + 8;
        // isdigit is undefined for negative values other than EOF, so the char goes through
        // unsigned char first.
        if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

namespace fs = std::filesystem;

// get_if gives null for every kind but the one held, so at most one setter runs.
void Put(PrefStore& store, const std::string& key, const PrefValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) store.SetInt(key, *number);
    if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

TEST(PrefStore, EveryKindSurvivesReopen) {
    // The limits of each kind, plus texts that are easy to lose: an empty one, non-Latin ones, and
    // one with a NUL inside, whose length is given because a plain literal would end at the NUL.
    const std::vector<std::pair<std::string, PrefValue>> rows = {
        {"Coin", int32_t{300}},
        {"IntMin", std::numeric_limits<int32_t>::min()},
        {"IntMax", std::numeric_limits<int32_t>::max()},
        {"RecoveryTime", 1799.98f},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Huge", std::numeric_limits<float>::max()},
        {"Infinite", -std::numeric_limits<float>::infinity()},
        {"NegativeZero", -0.0f},
        {"signData", std::string("3/5/2024 9:07:03 PM")},
        {"Empty", std::string()},
        {"Words", std::string("中文 لغة عربية")},
        {"Nul", std::string("a\0b", 3)},
    };
    PrefTestDir dir;
    {
        auto store = PrefStore::Open(dir.path());
        for (const auto& [key, value] : rows) Put(*store, key, value);
        // NaN stays out of the table, where the bitwise check would demand one exact pattern. It
        // accounts for the extra 1 in the expected size, 12 rows + 1 = 13.
        store->SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    }
    const auto store = PrefStore::Open(dir.path());
    EXPECT_EQ(store->All().size(), rows.size() + 1);
    for (const auto& [key, value] : rows) {
        ASSERT_TRUE(store->All().contains(key)) << key;
        const PrefValue& loaded = store->All().find(key)->second;
        // The kind is checked before the value, since std::get throws on another alternative and
        // 300 must not come back as 300.0f.
        ASSERT_EQ(loaded.index(), value.index()) << key;
        // With == a lost sign would go unseen, as -0.0f equals 0.0f. Their bits differ: 0x80000000
        // against 0.
        if (const auto* real = std::get_if<float>(&value)) {
            EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(loaded)),
                      std::bit_cast<uint32_t>(*real))
                << key;
        } else {
            EXPECT_EQ(loaded, value) << key;
        }
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("NaN", 1)));
}

// The defaults differ from what is stored, so a refused conversion shows: "text" holds "12", yet
// GetInt gives the default 10.
TEST(PrefStore, NumbersReadAcrossKindsAndTextsOnlyAsTexts) {
    const auto store = PrefStore::InMemory();
    store->SetInt("int", 7);
    store->SetFloat("float", 2.5f);
    store->SetFloat("whole", 5000.0f);
    store->SetFloat("beyond", 3e9f);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetString("text", "12");
    EXPECT_EQ(store->GetInt("int"), 7);
    EXPECT_EQ(store->GetFloat("int", -1), 7.0f);
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetInt("whole", -1), 5000);
    // Only a whole float within 32 bits is an int.
    EXPECT_EQ(store->GetInt("float", -1), -1);
    // 3e9 is a whole number but lies above the largest int, 2147483647.
    EXPECT_EQ(store->GetInt("beyond", -1), -1);
    EXPECT_EQ(store->GetInt("nan", -1), -1);
    EXPECT_EQ(store->GetString("float"), "");
    EXPECT_EQ(store->GetInt("text", 10), 10);
    EXPECT_EQ(store->GetFloat("text"), 0);
    EXPECT_EQ(store->GetInt("absent", 10), 10);
    EXPECT_TRUE(store->HasKey("float"));
    EXPECT_FALSE(store->HasKey("absent"));
}

TEST(PrefStore, ATransactionLandsWholeAtItsOutermostEndOrNotAtAll) {
    PrefTestDir dir;
    // Asks the file through SQL instead of the store's getters, which may answer from changes not
    // yet written.
    const auto onDisk = [&](const std::string& key) {
        return SqlText(dir.file(), "SELECT value FROM prefs WHERE key = '" + key + "'");
    };
    auto store = PrefStore::Open(dir.path());
    store->SetInt("Coin", 100);
    store->SetInt("Star", 5);
    store->Save();
    {
        PrefStore::Transaction outer(*store);
        store->SetInt("Coin", 20);
        {
            PrefStore::Transaction inner(*store);
            store->SetInt("plate1", 2);
            store->Save();  // waits for the outer end
        }
        // The inner scope and its Save are both over, yet the file still has the values from
        // before the outer transaction.
        EXPECT_EQ(onDisk("Coin"), "100");
        EXPECT_EQ(onDisk("plate1"), "");
    }
    EXPECT_EQ(onDisk("Coin"), "20");
    EXPECT_EQ(onDisk("plate1"), "2");
    EXPECT_EQ(store->unsaved(), 0u);

    // Left by an exception, even from an inner scope, the whole action goes from memory too.
    try {
        // Unwinding destroys inner first and outer second, so the rollback has to undo the changes
        // made under both, the deletion of Star included.
        PrefStore::Transaction outer(*store);
        store->SetInt("Coin", 0);
        store->DeleteKey("Star");
        PrefStore::Transaction inner(*store);
        store->SetInt("plate2", 2);
        throw std::runtime_error("the action broke off");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store->GetInt("Coin"), 20);
    EXPECT_EQ(store->GetInt("Star"), 5);
    EXPECT_FALSE(store->HasKey("plate2"));
    EXPECT_EQ(store->unsaved(), 0u);
    // A change waiting from before the transaction keeps waiting.
    store->SetInt("Level", 3);
    // The rollback goes back to the 3 set just before, not to the file, which was never given a
    // Level. That 3 is the one unsaved change left.
    try {
        PrefStore::Transaction action(*store);
        store->SetInt("Level", 4);
        throw std::runtime_error("the action broke off");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store->GetInt("Level"), 3);
    EXPECT_EQ(store->unsaved(), 1u);
    // The old store has to close before the file is opened again, and its closing is what writes
    // the waiting 3.
    store.reset();
    EXPECT_EQ(PrefStore::Open(dir.path())->GetInt("Level"), 3);
}

TEST(PrefStore, NewKindReplacesTheOldOneOnDisk) {
    PrefTestDir dir;
    {
        auto store = PrefStore::Open(dir.path());
        store->SetInt("Power", 10);
        store->SetString("Power", "ten");
    }
    const auto store = PrefStore::Open(dir.path());
    // A key holds one value whatever its kind, so the default comes back here. A leftover number
    // row would give 10.
    EXPECT_EQ(store->GetInt("Power", -1), -1);
    EXPECT_EQ(store->GetString("Power"), "ten");
}

// The replacement is checked twice, in memory right after the second Put and again after a reopen.
// The last case swaps a text for an empty one, which must remain a value and not become a missing
// key.
TEST(PrefStore, ANewValueOfTheSameKindReplacesTheOldOneOnDisk) {
    struct Case {
        const char* key;
        PrefValue first;
        PrefValue second;
    };
    const std::vector<Case> cases = {
        {"Coin", int32_t{300}, int32_t{-5}},
        {"RecoveryTime", 1799.98f, 0.5f},
        {"signData", std::string("3/5/2024 9:07:03 PM"), std::string()},
    };
    PrefTestDir dir;
    {
        auto store = PrefStore::Open(dir.path());
        for (const Case& c : cases) {
            Put(*store, c.key, c.first);
            Put(*store, c.key, c.second);
            EXPECT_EQ(store->All().at(c.key), c.second) << c.key;
        }
    }
    const auto store = PrefStore::Open(dir.path());
    EXPECT_EQ(store->All().size(), cases.size());
    for (const Case& c : cases) EXPECT_EQ(store->All().at(c.key), c.second) << c.key;
}

TEST(PrefStore, DeletedKeyStaysDeleted) {
    PrefTestDir dir;
    {
        auto store = PrefStore::Open(dir.path());
        store->SetInt("signNum", 3);
        store->SetString("signData", "1/1/2024 12:00:00 PM");
        store->DeleteKey("signNum");
        // Deleting a key that does not exist has to pass without effect.
        store->DeleteKey("never set");
        EXPECT_FALSE(store->HasKey("signNum"));
        EXPECT_EQ(store->GetInt("signNum"), 0);
    }
    const auto store = PrefStore::Open(dir.path());
    EXPECT_FALSE(store->HasKey("signNum"));
    EXPECT_TRUE(store->HasKey("signData"));
}

TEST(PrefStore, KeysAreTakenLiterally) {
    const std::vector<std::string> keys = {
        "plate1",      "Plate1", "plate1 ", "'",  "\"", "''); DROP TABLE prefs; --",
        "%",           "_",      "*",       "?1", "",   std::string("k\0ey", 4),
        "back\\slash",
    };
    PrefTestDir dir;
    {
        auto store = PrefStore::Open(dir.path());
        // Each key stores its own index, so keys taken for one another give themselves away: if
        // case were ignored, "plate1" would read 1 instead of 0 and the count would fall below 13.
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int32_t>(i));
    }
    const auto store = PrefStore::Open(dir.path());
    EXPECT_EQ(store->All().size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int32_t>(i)) << "key " << keys[i];
    }
}

struct BrokenFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

// Open takes the directory, so file must be the prefs.db inside it. The store closes on return,
// which gives callers a finished file to damage.
void MakeStoreWithRows(const fs::path& file, int rows) {
    auto store = PrefStore::Open(file.parent_path());
    for (int i = 0; i < rows; ++i)
        store->SetString("key" + std::to_string(i), std::string(200, 'x'));
}

// Each case spoils the file, opens it, and checks four things: one line on stderr, a believable
// number of intact rows, an exact copy of the damaged file set aside, and a second open that finds
// nothing wrong.
TEST(PrefStore, BrokenFileIsMovedAsideAndWhatStillReadsIsKept) {
    struct Case {
        BrokenFile broken;
        // A range, because the rows that can be rescued depend on how SQLite laid them out in
        // pages. An upper bound of 199 demands that at least one row was lost, while 200 allows a
        // full rescue.
        size_t atLeast;  // of the 200 rows
        size_t atMost;
    };
    const std::vector<Case> cases = {
        {{"garbage with a log beside it",
          [](const fs::path& file) {
              std::string bytes;
              // A fixed formula gives the same bytes on every run. They start 0, 138, while an
              // SQLite file starts with the text "SQLite format 3".
              for (int i = 0; i < 8192; ++i) bytes += static_cast<char>(i * 7919 % 251);
              PrefTestDir::Write(file, bytes);
              PrefTestDir::Write(file.string() + "-wal", "not a log");
          }},
         0,
         0},
        {{"store with a damaged page",
          [](const fs::path& file) {
              MakeStoreWithRows(file, 200);
              std::string bytes = PrefTestDir::Read(file);
              // A failed ASSERT returns from the lambda only; the test body carries on with the
              // undamaged file.
              ASSERT_GT(bytes.size(), 3 * 4096u);
              // Overwrites offsets 4096 to 8191. The first 4096 bytes, which hold the SQLite
              // header, stay whole, so the file can still be recognised as a database.
              std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xff');
              PrefTestDir::Write(file, bytes);
          }},
         150,
         199},
        {{"32 bytes flipped in the middle of a page",
          [](const fs::path& file) {
              MakeStoreWithRows(file, 200);
              std::string bytes = PrefTestDir::Read(file);
              // Changes offsets 8200 to 8231. XOR with a nonzero value alters every byte it
              // touches, whatever was there.
              for (size_t i = 0; i < 32; ++i) bytes[2 * 4096 + 8 + i] ^= '\x5a';
              PrefTestDir::Write(file, bytes);
          }},
         190,
         200},
        {{"truncated store",
          [](const fs::path& file) {
              MakeStoreWithRows(file, 200);
              fs::resize_file(file, fs::file_size(file) / 2);
          }},
         60,
         140},
    };
    for (const auto& [broken, atLeast, atMost] : cases) {
        SCOPED_TRACE(broken.name);
        PrefTestDir dir;
        broken.make(dir.file());
        const fs::path log = dir.file().string() + "-wal";
        // The log and the file are read before Open, because afterwards they are expected under
        // another name.
        const std::optional<std::string> originalLog =
            fs::exists(log) ? std::optional(PrefTestDir::Read(log)) : std::nullopt;
        const std::string original = PrefTestDir::Read(dir.file());

        testing::internal::CaptureStderr();
        auto store = PrefStore::Open(dir.path());
        const std::string message = testing::internal::GetCapturedStderr();

        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find(dir.file().string()), std::string::npos) << message;
        EXPECT_GE(store->All().size(), atLeast);
        EXPECT_LE(store->All().size(), atMost);
        // Rescued rows must be whole: a value cut short or mixed with damaged bytes counts as a
        // failure, not as a row kept.
        for (const auto& [key, value] : store->All())
            EXPECT_EQ(value, PrefValue(std::string(200, 'x'))) << key;
        ASSERT_TRUE(store->damage());
        EXPECT_EQ(store->damage()->kept, store->All().size());
        // Sorted, so the moved file comes before its companions.
        const auto aside = AsideFiles(dir.path());
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(store->damage()->aside, aside[0].string());
        EXPECT_TRUE(IsCorruptName(aside[0].filename().string())) << aside[0];
        EXPECT_EQ(PrefTestDir::Read(aside[0]), original);
        for (const auto& companion : aside) {
            EXPECT_TRUE(companion.string().starts_with(aside[0].string())) << companion;
        }
        if (originalLog) {
            EXPECT_EQ(PrefTestDir::Read(aside[0].string() + "-wal"), *originalLog);
        }

        const size_t kept = store->All().size();
        store->SetInt("Coin", 5);
        // Assignment alone would open the new store while the old one still lived, since the right
        // side is evaluated first.
        store.reset();
        testing::internal::CaptureStderr();
        store = PrefStore::Open(dir.path());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(store->damage());
        EXPECT_EQ(store->GetInt("Coin"), 5);
        // The damaged stores hold only keys named "key" and a number, so Coin adds exactly one
        // row.
        EXPECT_EQ(store->All().size(), kept + 1);
    }
}

// The stamp in the name counts whole seconds, so two files set aside in quick succession can ask
// for the same name. Both copies must still be there, with different contents.
TEST(PrefStore, SecondBrokenFileInTheSameSecondKeepsTheFirstCopy) {
    PrefTestDir dir;
    for (const char* bytes : {"first garbage", "second garbage"}) {
        PrefTestDir::Write(dir.file(), std::string(bytes) + std::string(600, '!'));
        testing::internal::CaptureStderr();
        PrefStore::Open(dir.path());
        testing::internal::GetCapturedStderr();
    }
    const auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(PrefTestDir::Read(aside[0]), PrefTestDir::Read(aside[1]));
}

TEST(PrefStore, EmptyFileIsTakenAsANewStore) {
    PrefTestDir dir;
    PrefTestDir::Write(dir.file(), "");
    testing::internal::CaptureStderr();
    const auto store = PrefStore::Open(dir.path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    store->SetInt("Level", 2);
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
}

// Three dead ends: a plain file where the directory should be, a directory below a plain file, and
// a directory in the place of prefs.db itself.
TEST(PrefStore, PathThatCanNeverHoldAStoreThrowsWithThePath) {
    PrefTestDir dir;
    PrefTestDir::Write(dir.path() / "plain-file", "x");
    fs::create_directories(dir.path() / "store-is-a-dir" / "prefs.db");
    for (const fs::path& bad : {dir.path() / "plain-file", dir.path() / "plain-file" / "saves",
                                dir.path() / "store-is-a-dir"}) {
        try {
            PrefStore::Open(bad);
            ADD_FAILURE() << "opened a store in " << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos)
                << error.what();
        }
    }
}

TEST(PrefStore, MakesMissingDirectoriesAndTheFileForTheOwnerOnly) {
    PrefTestDir dir;
    const fs::path nested = dir.path() / "a" / "b";
    // With the mask cleared, the permissions are those the store asked for; a usual mask could
    // hide a request that is too wide. The mask belongs to the whole process, so it is put back.
    const mode_t umask = ::umask(0);
    // The temporary store lives until the end of this statement, so it also closes, and makes any
    // last file, under the cleared mask.
    PrefStore::Open(nested)->SetInt("Star", 3);
    ::umask(umask);
    EXPECT_EQ(PrefStore::Open(nested)->GetInt("Star"), 3);
    for (const fs::path& made : {dir.path() / "a", nested})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(nested / "prefs.db").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace bt
