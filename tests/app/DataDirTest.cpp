/*
 * Runs DefaultDataDir over one table of XDG_DATA_HOME, HOME and user-database values. An absolute
 * XDG value gets bricktown appended; otherwise the first usable home gets .local/share/bricktown.
 */
#include "app/DataDir.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(DataDir, FollowsTheXdgRulesAndNeverTheCurrentDirectory) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* userHome;
        // Holds nullopt when none of the three values is an absolute path, rather than a path
        // relative to the current directory.
        std::optional<std::filesystem::path> expected;
    };
    for (const Case& c : {
             Case{"/data", "/home/a", "/home/b", "/data/bricktown"},
             Case{nullptr, "/home/a", "/home/b", "/home/a/.local/share/bricktown"},
             // A relative XDG_DATA_HOME is ignored, as the rules say.
             Case{"data", "/home/a", "/home/b", "/home/a/.local/share/bricktown"},
             Case{"", "/home/a", "/home/b", "/home/a/.local/share/bricktown"},
             // No usable HOME: the user database's home.
             Case{nullptr, nullptr, "/home/b", "/home/b/.local/share/bricktown"},
             Case{nullptr, "", "/home/b", "/home/b/.local/share/bricktown"},
             Case{nullptr, ".", "/home/b", "/home/b/.local/share/bricktown"},
             Case{nullptr, nullptr, nullptr, std::nullopt},
             Case{"rel", "rel", "", std::nullopt},
         }) {
        // A std::string cannot be built from a null pointer, so an unset variable is spelt out.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(DefaultDataDir(c.xdg, c.home, c.userHome), c.expected);
    }
}

}  // namespace
}  // namespace bt
