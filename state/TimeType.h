#pragma once

#include <cstdint>

namespace bt {

// The unit a span of time away is told in.
enum class TimeType : int32_t {
    Hour = 0,
    Minute = 1,
    Second = 2,
};

}  // namespace bt
