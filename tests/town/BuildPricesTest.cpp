/*
 * Pins the building price tables: upgrade costs over a range of grades up to the largest int, and
 * the first cost of each building. The functions take plain values and return a coin and star
 * pair, so no scene or store is needed.
 */
#include "town/BuildPrices.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(BuildPricesTest, UpgradePricesGrowWithTheGrade) {
    struct Case {
        Build build;
        int grade;
        int coin;
        int star;
    };
    // Each price climbs by a fixed step per grade: Hamburger at grade 10 costs 4500 + 9 * 9000 =
    // 85500 coins and 35 + 9 * 12 = 143 stars.
    const Case cases[] = {
        {Build::Bread, 1, 2000, 20},
        {Build::Hamburger, 1, 4500, 35},
        {Build::Cheese, 1, 1000, 15},
        {Build::Sugar, 1, 3000, 30},
        {Build::Bread, 2, 4000, 28},
        {Build::Hamburger, 2, 13500, 47},
        {Build::Cheese, 2, 1500, 20},
        {Build::Sugar, 2, 7500, 40},
        {Build::Bread, 10, 20000, 92},
        {Build::Hamburger, 10, 85500, 143},
        {Build::Cheese, 10, 5500, 60},
        {Build::Sugar, 10, 43500, 120},
        {Build::Bread, 100, 200000, 812},
        // A stored grade near the top: the price stops at the largest int rather than wrapping.
        {Build::Hamburger, 2147483647, 2147483647, 2147483647},
        {Build::Bread, 1073741824, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BuildName(c.build)) + " grade " + std::to_string(c.grade));
        BuildPrice price = UpgradeCost(c.build, c.grade);
        EXPECT_EQ(price.coin, c.coin);
        EXPECT_EQ(price.star, c.star);
    }
}

TEST(BuildPricesTest, CheeseIsTheOnlyFreeBuilding) {
    for (Build b : kBuilds) {
        BuildPrice price = BuildCost(b);
        // Free means both amounts are zero; a building with one zero amount still counts as
        // priced.
        EXPECT_EQ(price.coin == 0 && price.star == 0, b == Build::Cheese) << BuildName(b);
    }
    EXPECT_EQ(BuildCost(Build::Bread).coin, 2500);
    EXPECT_EQ(BuildCost(Build::Hamburger).star, 40);
    EXPECT_EQ(BuildCost(Build::Sugar).coin, 3500);
}

}  // namespace
}  // namespace bt
