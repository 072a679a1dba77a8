#pragma once

#include "state/Build.h"

namespace bt {

// What building or upgrading one of the town's buildings costs.
struct BuildPrice {
    int coin = 0;
    int star = 0;
};

// The one-off price of putting the building up; Cheese, the tutorial's building, is free.
[[nodiscard]] BuildPrice BuildCost(Build build);
// The price of raising the building from `grade` to the next grade; it grows without end.
[[nodiscard]] BuildPrice UpgradeCost(Build build, int grade);

}  // namespace bt
