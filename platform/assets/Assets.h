#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bt {

// The resource folder: turns the game's resource paths ("Level/7", "Sound/hit",
// "sprites/ball.svg") into files under the asset root and reads them.
class Assets {
  public:
    Assets() = delete;

    // The folder every resource path is relative to, unless SetRoot changed it: share/bricktown
    // of the prefix an installed binary sits in, else the source tree's BT_ASSET_DIR.
    [[nodiscard]] static const std::filesystem::path& root();
    // Points resource lookups at another folder (tests); an empty path restores the default.
    static void SetRoot(std::filesystem::path newRoot);

    // The file a resource path names. A path without extension takes the first existing file
    // of its folder's kinds: .txt under "Level/", .wav then .ogg under "Sound/" and "Music/".
    // When nothing exists the plain path under the root is returned.
    [[nodiscard]] static std::filesystem::path Path(std::string_view relative);
    [[nodiscard]] static bool Exists(std::string_view relative);
    // The whole file as bytes, or nothing when it is missing or unreadable.
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view relative);
};

}  // namespace bt
