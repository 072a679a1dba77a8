#pragma once

#include <string>

#include "state/Language.h"

namespace bt {

// The caption of a day entry of the sign-in panel (day counts from 1), in `language`.
[[nodiscard]] std::string SignDayCaption(Language language, int day);

}  // namespace bt
