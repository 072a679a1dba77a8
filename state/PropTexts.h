#pragma once

#include <array>
#include <string_view>

#include "state/PropType.h"

namespace bt {

// The ball-kind names and explanations of one language, both indexed by Prop_Type value.
struct PropTextTable {
    std::array<std::string_view, kPropTypeCount> titles;
    std::array<std::string_view, kPropTypeCount> explanations;
};

// The table for a Language value (0 Chinese, 1 English, 2 Arabic), or nullptr for any other.
[[nodiscard]] const PropTextTable* FindPropTexts(int language);

}  // namespace bt
