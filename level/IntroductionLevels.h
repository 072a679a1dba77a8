#pragma once

#include <optional>

#include "state/PropType.h"

namespace bt {

// The kind the start of `level` explains (levels 1, 6, 11 … 41, as the kind table gives them),
// or none.
[[nodiscard]] std::optional<Prop_Type> IntroducedKind(int level);

}  // namespace bt
