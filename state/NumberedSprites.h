#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bt {

// Numbered art: prefix0.svg, prefix1.svg, ... up to count - 1.
[[nodiscard]] std::vector<std::string> NumberedSprites(std::string_view prefix, size_t count);

}  // namespace bt
