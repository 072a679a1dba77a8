#pragma once

#include <optional>
#include <string_view>

namespace bt {

// The built-in players by name: "auto" sees where every ball is headed, "person" plays like a
// skilled person.
enum class PlayerKind { Auto, Person };
[[nodiscard]] std::optional<PlayerKind> PlayerKindNamed(std::string_view name);
[[nodiscard]] std::string_view PlayerName(PlayerKind kind);

}  // namespace bt
