/*
 * Maps player kinds to names and back; matching is exact and case-sensitive.
 */
#include "level/PlayerKind.h"

namespace bt {

std::optional<PlayerKind> PlayerKindNamed(std::string_view name) {
    if (name == "auto") return PlayerKind::Auto;
    if (name == "person") return PlayerKind::Person;
    return std::nullopt;
}

std::string_view PlayerName(PlayerKind kind) {
    // Any kind other than Person, even one added later, reads as "auto".
    return kind == PlayerKind::Person ? "person" : "auto";
}

}  // namespace bt
