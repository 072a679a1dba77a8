/*
 * Joins a prefix and a number into one preference key.
 */
#include "state/PrefKeys.h"

namespace bt {

std::string IndexedKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

}  // namespace bt
