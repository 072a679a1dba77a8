/*
 * Starts the real game executable as a child process on a preference store whose user_version has
 * been raised to 2, and looks at it from outside. RunGame hands back the exit code and stderr
 * through a pipe; the test then compares the store file byte for byte with its copy from before
 * the run.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefFiles.h"
#include "tests/platform/prefs/PrefTestDir.h"

extern char** environ;

namespace bt {
namespace {

struct Outcome {
    // Stays -1 when the child could not be started or was ended by a signal.
    int status = -1;
    std::string err;
};

// Runs the game with `args` and gathers its stderr.
Outcome RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), BT_BRICKTOWN_EXE);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not change until the spawn is done.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t child = 0;
    const int rc = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go first, or the read loop would wait forever for end of file.
    close(fds[1]);
    Outcome run;
    char chunk[4096];
    for (ssize_t got; (got = read(fds[0], chunk, sizeof chunk)) > 0;)
        run.err.append(chunk, static_cast<size_t>(got));
    close(fds[0]);
    if (rc != 0) return run;
    int status = 0;
    // Waiting comes after the pipe is drained: a child blocked on a full pipe would not exit.
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(LauncherStore, StoreOfANewerVersionEndsTheRunInOneLineAndStaysAsItIs) {
    PrefTestDir dir;
    PrefStore::Open(dir.path())->SetInt("Level", 7);
    Sql(dir.file(), "PRAGMA user_version = 2");
    const std::string original = PrefTestDir::Read(dir.file());
    // The script itself is valid, so the exit code can only come from the store.
    PrefTestDir::Write(dir.path() / "run.scn", "frames 1\n");

    const Outcome run = RunGame({"--headless", "--script", (dir.path() / "run.scn").string(),
                                 "--data-dir", dir.path().string()});

    // A script run says so with 2, as for every store it cannot use; the window run ends with 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("newer version"), std::string::npos) << run.err;
    EXPECT_TRUE(PrefTestDir::Read(dir.file()) == original) << "the store changed";
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
}

}  // namespace
}  // namespace bt
