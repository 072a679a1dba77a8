#pragma once

#include <array>

namespace bt {

// What one day of the seven-day sign-in pays on a plain claim; a doubled claim pays twice each
// part. Day 7 pays all three parts, coins first, then stars, then energy.
struct SignInReward {
    int coin = 0;
    int star = 0;
    int power = 0;

    [[nodiscard]] constexpr SignInReward Doubled() const { return {coin * 2, star * 2, power * 2}; }
};

inline constexpr int kSignInDays = 7;

// By day of the cycle, day 1 first.
inline constexpr std::array<SignInReward, kSignInDays> kSignInRewards{{
    {.power = 5},
    {.coin = 300},
    {.power = 10},
    {.coin = 1000},
    {.star = 10},
    {.power = 15},
    {.coin = 2000, .star = 30, .power = 20},
}};

}  // namespace bt
