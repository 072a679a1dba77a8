#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefTestDir.h"

namespace bt {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kRounds = 30;
// Far more than a child gets through before it is killed; only bounds a runaway child.
constexpr int32_t kMaxWrites = 1'000'000;

std::string Key(int round, int32_t i) {
    std::string key = "r";
    key += std::to_string(round);
    key += 'k';
    key += std::to_string(i);
    return key;
}

// The forked child: writes keys in order and reports each one whose Save has returned. It
// touches nothing of the parent's and leaves through _exit only.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int round, int report) {
    try {
        const auto store = PrefStore::Open(dir);
        for (int32_t i = 0; i < kMaxWrites; ++i) {
            store->SetInt(Key(round, i), i);
            store->Save();
            if (write(report, &i, sizeof i) != sizeof i) _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
    _exit(0);
}

// Appends what the writer reports until `enough` bytes are in, the deadline passes or the pipe
// closes; false when it closed.
bool ReadReports(int pipe, Steady::time_point deadline, std::string& bytes,
                 size_t enough = SIZE_MAX) {
    while (bytes.size() < enough) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
        if (left.count() < 0) return true;
        pollfd ready{.fd = pipe, .events = POLLIN};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return true;
        char chunk[4096];
        const ssize_t got = read(pipe, chunk, sizeof chunk);
        if (got <= 0) return false;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return true;
}

std::vector<int32_t> Decode(const std::string& bytes) {
    std::vector<int32_t> reports(bytes.size() / sizeof(int32_t));
    std::memcpy(reports.data(), bytes.data(), reports.size() * sizeof(int32_t));
    return reports;
}

TEST(PrefStoreKill, EverySavedWriteSurvivesSigkill) {
    PrefTestDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 40);
    std::vector<std::vector<int32_t>> survived;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(dir.path(), round, fds[1]);
        }
        close(fds[1]);

        // Kill only once writing has begun, so the kill lands among the writes.
        std::string bytes;
        ReadReports(fds[0], Steady::now() + std::chrono::seconds(10), bytes, sizeof(int32_t));
        ReadReports(fds[0], Steady::now() + std::chrono::milliseconds(delayMs(random)), bytes);
        kill(child, SIGKILL);
        ReadReports(fds[0], Steady::now() + std::chrono::seconds(10), bytes);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer ended by itself with status " << status;

        const std::vector<int32_t> reports = Decode(bytes);
        ASSERT_FALSE(reports.empty());
        survived.push_back(reports);

        testing::internal::CaptureStderr();
        const auto store = PrefStore::Open(dir.path());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        for (size_t r = 0; r < survived.size(); ++r) {
            for (const int32_t i : survived[r]) {
                ASSERT_EQ(store->GetInt(Key(static_cast<int>(r), i), -1), i)
                    << "lost " << Key(static_cast<int>(r), i);
            }
        }
    }
}

}  // namespace
}  // namespace bt
