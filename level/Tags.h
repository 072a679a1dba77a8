#pragma once

#include <string_view>

namespace bt {

// The tags the level's contacts tell bricks and pickups apart by. Scripts and scene dumps read
// them, so the words stay as they are.
namespace Tags {
inline constexpr std::string_view kBlock = "Block";
inline constexpr std::string_view kProp = "Prop";
}  // namespace Tags

}  // namespace bt
