#pragma once

#include <optional>

#include "level/PropType.h"

namespace bt {

// The levels that introduce a ball kind (1, 6, 11 … 41) and the kind each one introduces.
[[nodiscard]] std::optional<Prop_Type> IntroducedKind(int level);

}  // namespace bt
