/*
 * Scans the kind table in order; the first kind introduced at the level wins.
 */
#include "level/IntroductionLevels.h"

#include "state/BallKinds.h"

namespace bt {

std::optional<Prop_Type> IntroducedKind(int level) {
    for (const BallKind& kind : kBallKinds)
        if (kind.introductionLevel == level) return kind.type;
    return std::nullopt;
}

}  // namespace bt
