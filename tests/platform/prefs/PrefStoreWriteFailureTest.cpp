/*
 * Makes saving fail, once through another connection's lock and once through a file-size limit,
 * and checks that changes stay in memory, that the failure is reported without repetition, and
 * that saving resumes when the cause is gone. The lock test runs within the test process. The
 * limit would hamper the whole process, so that test forks a child, which sends its findings and
 * its stderr back through two pipes; the parent then opens the same directory, without a limit, to
 * see what reached the disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefFiles.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

using Steady = std::chrono::steady_clock;

// A second connection that holds the file's write lock, as another copy of the game would.
class WriteLock {
  public:
    explicit WriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() { Release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    void Release() {
        // Makes a second call harmless, as the destructor releases again after a test has done so.
        if (db_ == nullptr) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Counts newlines, so a last line without one is left out: "a\nb" gives 1.
int CountLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(PrefStoreWriteFailure, BusyFileKeepsChangesInMemoryUntilTheLockGoes) {
    PrefTestDir dir;
    {
        auto store = PrefStore::Open(dir.path());
        store->SetInt("Level", 7);
        store->SetInt("signNum", 3);
        store->Save();
        // Declared after the store and so destroyed before it: even if the test ends early, the
        // lock is gone when the store closes.
        WriteLock lock(dir.file());

        testing::internal::CaptureStderr();
        store->SetInt("Coin", 9);
        store->Save();
        EXPECT_EQ(store->saveProblem(), SaveProblem::Busy);
        // Once saving has failed, the game must not stall on every change.
        const auto start = Steady::now();
        store->SetInt("Star", 30);
        store->DeleteKey("signNum");
        store->SetInt("Coin", 10);
        store->Save();
        // The clock starts after the first failed Save, which may wait for the lock. The three
        // changes and the Save that follow share the half second.
        EXPECT_LT(Steady::now() - start, std::chrono::milliseconds(500));
        EXPECT_EQ(store->GetInt("Coin"), 10);
        EXPECT_EQ(store->GetInt("Star"), 30);
        EXPECT_FALSE(store->HasKey("signNum"));
        // One line for the first failure; the failed attempts after it add nothing.
        EXPECT_EQ(CountLines(testing::internal::GetCapturedStderr()), 1);

        lock.Release();
        testing::internal::CaptureStderr();
        store->Save();
        EXPECT_EQ(store->saveProblem(), SaveProblem::None);
        EXPECT_EQ(CountLines(testing::internal::GetCapturedStderr()), 1);
        EXPECT_EQ(SqlText(dir.file(), "SELECT value FROM prefs WHERE key = 'Coin'"), "10");
    }
    const auto store = PrefStore::Open(dir.path());
    EXPECT_EQ(store->GetInt("Level"), 7);
    EXPECT_EQ(store->GetInt("Coin"), 10);
    EXPECT_EQ(store->GetInt("Star"), 30);
    EXPECT_FALSE(store->HasKey("signNum"));
}

struct ChildRun {
    std::string said;  // what body said went wrong, "" when nothing did
    std::string err;   // the child's stderr
};

// Takes over fd and closes it. The loop ends at end of file, which a pipe reaches only when every
// copy of its write end is closed.
std::string ReadAll(int fd) {
    std::string text;
    char chunk[512];
    for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<size_t>(got));
    close(fd);
    return text;
}

// Runs body in a child process, which may limit itself without touching the test. Its stderr
// goes through a pipe, which no file-size limit reaches.
ChildRun InChild(const std::function<std::string()>& body) {
    int said[2];
    int err[2];
    if (pipe(said) != 0 || pipe(err) != 0) return {"no pipe", ""};
    const pid_t child = fork();
    if (child == 0) {
        close(said[0]);
        close(err[0]);
        dup2(err[1], STDERR_FILENO);
        std::string text;
        // An exception must not unwind into the child's copy of the test runner, so it is turned
        // into text for the parent.
        try {
            text = body();
        } catch (const std::exception& e) {
            text = std::string("threw: ") + e.what();
        }
        const ssize_t ignored = write(said[1], text.data(), text.size());
        (void)ignored;
        // Leaves without exit handlers or flushing of inherited stdio buffers, which belong to the
        // parent, and keeps the child from running the remaining tests.
        _exit(0);
    }
    // The parent's own write ends have to go before reading, or end of file would never come.
    close(said[1]);
    close(err[1]);
    ChildRun run{ReadAll(said[0]), ReadAll(err[0])};
    int status = 0;
    waitpid(child, &status, 0);
    // True when a signal killed the child, which could otherwise look like a silent success.
    if (!WIFEXITED(status)) run.said += "the child died with status " + std::to_string(status);
    return run;
}

// A file-size limit fails writes the way a full disk does, without needing one.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    // Reads the limits first so that the hard one is kept. Only the soft limit changes, and a
    // process may raise that again up to the hard one.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

std::string SaveProgressThenFillTheDisk(const std::filesystem::path& dir, bool roomComesBack) {
    // By default SIGXFSZ kills the process that exceeds the limit. When it is ignored, the write
    // fails with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    std::string errors;
    {
        auto store = PrefStore::Open(dir);
        store->SetInt("Level", 7);
        store->SetString("signData", "3/5/2024 9:07:03 PM");
        store->Save();
        LimitFileSize(1);
        store->SetInt("Coin", 9);
        store->SetInt("Level", 8);
        store->Save();
        // Findings are gathered as text, because a gtest failure recorded in the child would not
        // reach the parent.
        if (store->saveProblem() != SaveProblem::DiskFull) errors += "not reported as disk full; ";
        if (store->GetInt("Coin") != 9 || store->GetInt("Level") != 7 + 1)
            errors += "memory lost the change; ";
        if (roomComesBack) {
            LimitFileSize(RLIM_INFINITY);
            store->Save();
            if (store->saveProblem() != SaveProblem::None) errors += "did not recover; ";
        }
    }
    return errors;
}

TEST(PrefStoreWriteFailure, FullDiskLosesNothingAlreadyWrittenAndSavesOnceThereIsRoom) {
    for (const bool roomComesBack : {true, false}) {
        SCOPED_TRACE(roomComesBack ? "room comes back" : "the game quits on a full disk");
        PrefTestDir dir;
        const ChildRun run =
            InChild([&] { return SaveProgressThenFillTheDisk(dir.path(), roomComesBack); });
        EXPECT_EQ(run.said, "") << run.err;
        // Saving stops, then either starts again or the last attempt names what it lost.
        EXPECT_EQ(CountLines(run.err), 2) << run.err;
        EXPECT_NE(run.err.find(roomComesBack ? "again" : "\"Coin\""), std::string::npos) << run.err;
        testing::internal::CaptureStderr();
        const auto store = PrefStore::Open(dir.path());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(AsideFiles(dir.path()).empty());
        EXPECT_EQ(store->GetString("signData"), "3/5/2024 9:07:03 PM");
        // Without room the file keeps the first Save, Level 7 and no Coin; with room it has the
        // second, Level 8 and Coin 9.
        EXPECT_EQ(store->GetInt("Level"), roomComesBack ? 8 : 7);
        EXPECT_EQ(store->GetInt("Coin", -1), roomComesBack ? 9 : -1);
    }
}

}  // namespace
}  // namespace bt
