#pragma once

#include <string>
#include <vector>

#include "state/Language.h"

namespace bt {

class Text;

// The caption of a day entry of the sign-in panel (day counts from 1), in `language`.
[[nodiscard]] std::string SignDayCaption(Language language, int day);
// Writes the day captions of the sign-in panel, day 1 first, in `language`.
void WriteSignDayCaptions(const std::vector<Text*>& signDayNum, Language language);

}  // namespace bt
