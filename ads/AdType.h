#pragma once

#include <cstdint>

namespace bt {

// What a rewarded ad pays for once watched to the end.
enum class AdType : int32_t {
    AddCoin = 0,
    AddPowerGame = 1,
    Easy = 2,
    AddPower = 3,
    SignDouble = 4,
    BackgroundBuy = 5,
    PlateBuy = 6
};

}  // namespace bt
