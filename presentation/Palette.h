#pragma once

#include "platform/core/Vec.h"

namespace bt {

// The one palette of the game: bright food-town colours on soft backgrounds. The SVG sprites use
// the same values.
namespace Palette {
inline constexpr Color kCream = Color::FromRgb(0xFFF6E5);
inline constexpr Color kGold = Color::FromRgb(0xFFC83D);
inline constexpr Color kTomato = Color::FromRgb(0xF2545B);
inline constexpr Color kMint = Color::FromRgb(0x5CC8A8);
inline constexpr Color kSky = Color::FromRgb(0x6EC6F5);
inline constexpr Color kCocoa = Color::FromRgb(0x5B3A29);
inline constexpr Color kInk = Color::FromRgb(0x2E2A3A);
inline constexpr Color kDim = Color::FromRgb(0x000000, 0);
}  // namespace Palette

}  // namespace bt
