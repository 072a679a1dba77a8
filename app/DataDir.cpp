/*
 * Picks the folder for the saves from the environment and the user database. Null, empty and
 * relative candidates are dropped, so the result is an absolute path or nothing.
 */
#include "app/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace bt {

namespace {

std::optional<std::filesystem::path> Absolute(const char* path) {
    if (path == nullptr || *path == '\0' || *path != '/') return std::nullopt;
    return std::filesystem::path(path);
}

}  // namespace

std::optional<std::filesystem::path> DefaultDataDir(const char* xdgDataHome, const char* home,
                                                    const char* userHome) {
    // "/d" gives /d/bricktown; "d" is relative, so a home of /home/u gives
    // /home/u/.local/share/bricktown.
    if (auto data = Absolute(xdgDataHome)) return *data / "bricktown";
    auto base = Absolute(home);
    if (!base) base = Absolute(userHome);
    if (!base) return std::nullopt;
    return *base / ".local/share/bricktown";
}

std::optional<std::filesystem::path> DefaultDataDir() {
    const passwd* user = getpwuid(getuid());
    return DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                          user != nullptr ? user->pw_dir : nullptr);
}

}  // namespace bt
