#pragma once

#include <string>
#include <string_view>

namespace bt {

// Builds an indexed preference key: the prefix followed by the decimal index, no separator and
// no leading zeros ("plate" + 12 -> "plate12").
[[nodiscard]] std::string IndexedKey(std::string_view prefix, int index);

}  // namespace bt
