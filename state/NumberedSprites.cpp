/*
 * Builds the paths of a numbered sprite set; a count of 0 gives an empty list.
 */
#include "state/NumberedSprites.h"

namespace bt {

std::vector<std::string> NumberedSprites(std::string_view prefix, size_t count) {
    std::vector<std::string> paths;
    for (size_t i = 0; i < count; ++i)
        paths.push_back(std::string(prefix) + std::to_string(i) + ".svg");
    return paths;
}

}  // namespace bt
