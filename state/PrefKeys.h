#pragma once

#include <string>
#include <string_view>

namespace bt {

// Preference keys that several features read or write. Keys that only one class touches stay
// local to it.
namespace keys {
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Star = "Star";
inline constexpr std::string_view Power = "Power";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view RecoveryTime = "RecoveryTime";
// The moment the app last left, or up to which a running countdown has been counted.
inline constexpr std::string_view LastTime = "LastTime";
// The level time bonus in seconds, and the building upgrades that grew it.
inline constexpr std::string_view GameTime = "GameTime";
inline constexpr std::string_view Count = "Count";
inline constexpr std::string_view PlateSkin = "PlateSkin";
inline constexpr std::string_view BackgroundSkin = "BackgroundSkin";
inline constexpr std::string_view CurrentLanguage = "CurrentLanguage";
// Prefix of the introduced-kind flags: "Prop" + (Prop_Type value + 1).
inline constexpr std::string_view Prop = "Prop";
}  // namespace keys

// Builds an indexed preference key: the prefix followed by the decimal index, no separator and
// no leading zeros ("plate" + 12 -> "plate12").
[[nodiscard]] std::string IndexedKey(std::string_view prefix, int index);

}  // namespace bt
