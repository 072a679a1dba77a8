/*
 * Holds the town's price list: fixed prices for putting a building up, and upgrade prices that
 * rise in a straight line with the grade. The sums saturate, so a huge grade cannot wrap round to
 * a negative price.
 */
#include "town/BuildPrices.h"

#include "platform/core/Saturating.h"

namespace bt {

BuildPrice BuildCost(Build build) {
    switch (build) {
        case Build::Bread:
            return {2500, 30};
        case Build::Hamburger:
            return {5000, 40};
        case Build::Cheese:
            return {0, 0};
        case Build::Sugar:
            return {3500, 35};
    }
    return {};
}

BuildPrice UpgradeCost(Build build, int grade) {
    switch (build) {
        case Build::Bread:
            return {SaturatingMulAdd(2000, grade, 0), SaturatingMulAdd(8, grade, 12)};
        case Build::Hamburger:
            // Grade 1 costs 4500 coins and 35 stars, grade 2 costs 13500 and 47.
            return {SaturatingMulAdd(9000, grade, -4500), SaturatingMulAdd(12, grade, 23)};
        case Build::Cheese:
            return {SaturatingMulAdd(500, grade, 500), SaturatingMulAdd(5, grade, 10)};
        case Build::Sugar:
            return {SaturatingMulAdd(4500, grade, -1500), SaturatingMulAdd(10, grade, 20)};
    }
    return {};
}

}  // namespace bt
