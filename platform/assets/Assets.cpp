#include "platform/assets/Assets.h"

#include <array>
#include <fstream>
#include <span>
#include <sstream>

namespace bt {

namespace fs = std::filesystem;

namespace {

// An installed game (a binary in a bin or games folder) keeps its data in ../share/bricktown,
// wherever the prefix was moved, and never falls back to the tree it was built from; any other
// binary is a build tree's and reads the source assets.
fs::path DefaultRoot() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path folder = exe.parent_path().filename();
    if (!ec && (folder == "bin" || folder == "games"))
        return (exe.parent_path() / "../share/bricktown").lexically_normal();
    return BT_ASSET_DIR;
}

fs::path& currentRoot() {
    static fs::path path = DefaultRoot();
    return path;
}

// Resource paths name a level, sound or track without its extension; the folder tells the kind.
std::span<const std::string_view> ExtensionsFor(const fs::path& relative) {
    static constexpr std::array<std::string_view, 1> level{".txt"};
    static constexpr std::array<std::string_view, 2> audio{".wav", ".ogg"};
    const std::string folder = relative.begin() == relative.end() ? "" : relative.begin()->string();
    if (folder == "Level") return level;
    if (folder == "Sound" || folder == "Music") return audio;
    return {};
}

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

const fs::path& Assets::root() {
    return currentRoot();
}

void Assets::SetRoot(fs::path newRoot) {
    currentRoot() = newRoot.empty() ? DefaultRoot() : std::move(newRoot);
}

fs::path Assets::Path(std::string_view relative) {
    const fs::path rel(relative);
    fs::path plain = root() / rel;
    if (IsFile(plain) || rel.has_extension()) return plain;
    for (std::string_view ext : ExtensionsFor(rel)) {
        fs::path candidate = plain;
        candidate += ext;
        if (IsFile(candidate)) return candidate;
    }
    return plain;
}

bool Assets::Exists(std::string_view relative) {
    return IsFile(Path(relative));
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    const fs::path path = Path(relative);
    if (!IsFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

}  // namespace bt
