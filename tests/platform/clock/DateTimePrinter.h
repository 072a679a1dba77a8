#pragma once

#include <cstdio>
#include <ostream>

#include "platform/clock/DateTime.h"

namespace bt {

// Lets failed expectations show moments as text.
inline void PrintTo(const DateTime& m, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%07d %+ds", m.year, m.month,
                  m.day, m.hour, m.minute, m.second, m.fraction, m.utcOffset);
    *out << text;
}

}  // namespace bt
