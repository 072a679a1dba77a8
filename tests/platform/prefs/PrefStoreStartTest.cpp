/*
 * Blocks writes to a preference file in two ways and checks that a store opened on it still reads
 * the old values, reports the problem, and saves once the block is lifted. Each case supplies a
 * function that blocks and returns the function that unblocks. The store that seeds the file has
 * to be closed before the block goes up, and a last store reads the file afresh to show what was
 * really written.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefFiles.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// Another copy of the game that keeps the file to itself until it closes.
class ExclusiveHolder {
  public:
    // In exclusive locking mode SQLite keeps its file locks after COMMIT, until the connection
    // closes. The UPDATE changes no value but makes this connection a writer, and it needs the
    // prefs table to exist already.
    explicit ExclusiveHolder(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_,
                               "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                               "UPDATE prefs SET value = value WHERE key = 'Level'; COMMIT;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ~ExclusiveHolder() { Release(); }
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;
    void Release() {
        if (db_ != nullptr) sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

TEST(PrefStoreStart, AFileThatCannotBeWrittenIsReadAndSavedToOnceItCanBe) {
    struct Case {
        const char* name;
        SaveProblem problem;
        // Makes the file unwritable; gives what makes it writable again.
        std::function<std::function<void()>(const fs::path& dir)> block;
    };
    const Case cases[] = {
        {"the log is a directory", SaveProblem::CannotWrite,
         [](const fs::path& dir) -> std::function<void()> {
             // A directory under the log's name keeps SQLite from opening its write-ahead log
             // there.
             fs::create_directory(dir / "prefs.db-wal");
             return [dir] { fs::remove(dir / "prefs.db-wal"); };
         }},
        {"another process holds the file in exclusive mode", SaveProblem::Busy,
         [](const fs::path& dir) -> std::function<void()> {
             // std::function needs a copyable callable and the holder cannot be copied, so the
             // lambda shares it through a pointer.
             auto holder = std::make_shared<ExclusiveHolder>(dir / "prefs.db");
             return [holder] { holder->Release(); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefTestDir dir;
        {
            auto store = PrefStore::Open(dir.path());
            store->SetInt("Level", 7);
            store->SetInt("Star", 30);
        }
        const std::function<void()> unblock = c.block(dir.path());
        testing::internal::CaptureStderr();
        {
            auto store = PrefStore::Open(dir.path());
            EXPECT_EQ(store->saveProblem(), c.problem);
            EXPECT_EQ(store->GetInt("Level", 1), 7);
            EXPECT_EQ(store->GetInt("Star"), 30);
            store->SetInt("Coin", 5);
            store->Save();
            EXPECT_EQ(store->saveProblem(), c.problem);
            unblock();
            store->Save();
            EXPECT_EQ(store->saveProblem(), SaveProblem::None);
        }
        // Read after the store is gone, so anything it says while closing is included.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("again"), std::string::npos) << said;
        const auto store = PrefStore::Open(dir.path());
        EXPECT_EQ(store->GetInt("Coin"), 5);
        EXPECT_EQ(store->GetInt("Level", 1), 7);
        EXPECT_EQ(store->GetInt("Star"), 30);
    }
}

}  // namespace
}  // namespace bt
