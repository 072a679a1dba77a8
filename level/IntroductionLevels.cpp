#include "level/IntroductionLevels.h"

#include <array>

namespace bt {

std::optional<Prop_Type> IntroducedKind(int level) {
    static constexpr std::array<Prop_Type, 9> kKinds{
        Prop_Type::Cracking,  Prop_Type::LongBoard, Prop_Type::Weight,
        Prop_Type::Lightning, Prop_Type::Bomb,      Prop_Type::Flame,
        Prop_Type::Destroy,   Prop_Type::Variety,   Prop_Type::Evolution};
    if (level < 1 || level > 41 || (level - 1) % 5 != 0) return std::nullopt;
    return kKinds[static_cast<size_t>((level - 1) / 5)];
}

}  // namespace bt
