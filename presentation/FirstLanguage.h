#pragma once

#include <string>
#include <vector>

#include "state/Language.h"

namespace bt {

// The language of a first run, before the player has chosen one.
namespace FirstLanguage {

// The first of the desktop's languages (codes, most wanted first) that the game has: zh Chinese,
// ar Arabic, en English; English when it has none of them.
[[nodiscard]] Language Choose(const std::vector<std::string>& languages);

// With no language stored yet, stores the one Choose picks, as the settings panel stores the
// player's choice; a stored language, even one the game cannot read, is left as it is. Needs the
// preference store installed.
void StoreIfUnset(const std::vector<std::string>& languages);

}  // namespace FirstLanguage

}  // namespace bt
