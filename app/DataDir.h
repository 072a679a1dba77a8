#pragma once

#include <filesystem>
#include <optional>

namespace bt {

// Where the saves live when no --data-dir is given: $XDG_DATA_HOME/bricktown when that is an
// absolute path (the XDG rules ignore a relative one), else ~/.local/share/bricktown, the home
// taken from $HOME when that is absolute, else from the user database. Nothing when there is no
// home at all: then no place is the player's own, and the current directory is no save folder.
[[nodiscard]] std::optional<std::filesystem::path> DefaultDataDir();
// The same from the values found, each null when absent.
[[nodiscard]] std::optional<std::filesystem::path> DefaultDataDir(const char* xdgDataHome,
                                                                  const char* home,
                                                                  const char* userHome);

}  // namespace bt
