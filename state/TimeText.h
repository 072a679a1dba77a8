#pragma once

#include <string>

namespace bt {

// Seconds as "mm:ss", whole seconds cut off: nothing or less reads "00:00", and a time beyond
// what an int counts is held there (minutes then run past two digits).
[[nodiscard]] std::string MinutesSeconds(float seconds);

}  // namespace bt
