/*
 * Formats a countdown for display, so 125.9 gives "02:05".
 */
#include "state/TimeText.h"

#include <array>
#include <cstdio>
#include <limits>

namespace bt {

std::string MinutesSeconds(float seconds) {
    constexpr float kBeyondInt = 2147483648.0f;
    int whole = 0;
    // Converting a float this large to int is undefined, so it is caught first. NaN fails both
    // tests and gives "00:00".
    if (seconds >= kBeyondInt) {
        whole = std::numeric_limits<int>::max();
    } else if (seconds > 0) {
        whole = static_cast<int>(seconds);
    }
    std::array<char, 16> label{};
    std::snprintf(label.data(), label.size(), "%02d:%02d", whole / 60, whole % 60);
    return label.data();
}

}  // namespace bt
