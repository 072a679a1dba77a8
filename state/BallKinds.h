#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "state/PropType.h"

namespace bt {

// One ball kind, whole: how a level file asks for its brick, how the brick and its pickup look,
// the ball a caught pickup launches and the level that explains the kind before play.
struct BallKind {
    Prop_Type type;
    char letter;               // its brick's cell in a brick-field grid (see level/BrickField.h)
    const char* brickSprite;   // a special brick keeps this look through every hit
    const char* pickup;        // template of the pickup its brick drops
    const char* pickupSprite;  // asset paths are under the resource folder
    const char* ballSprite;    // its ball's look, and the picture of its explanation
    const char* ball;          // template of its own ball; nullptr when it has none
    int num;                   // the ball's number
    int numTop;                // above num: the number is drawn from num to numTop at its start
    float speed;               // world units per second, at launch and after every contact
    bool fromPaddle;           // its ball leaves from the paddle, not where the pickup was caught
    int introductionLevel;     // the level whose start explains it
};

// By Prop_Type value. The long board has no ball of its own: its pickup launches a normal ball
// and widens the paddle. The wrecking ball carries no number and never takes points.
inline constexpr std::array<BallKind, kPropTypeCount> kBallKinds{{
    {Prop_Type::LongBoard, 'L', "sprites/block/kind_longboard.svg", "prop0",
     "sprites/prop/prop0.svg", "sprites/ball/ball0.svg", nullptr, 0, 0, 0, false, 6},
    {Prop_Type::Cracking, 'C', "sprites/block/kind_cracking.svg", "prop1", "sprites/prop/prop1.svg",
     "sprites/ball/ball1.svg", "cracking", 1, 1, 10, true, 1},
    {Prop_Type::Weight, 'W', "sprites/block/kind_weight.svg", "prop2", "sprites/prop/prop2.svg",
     "sprites/ball/ball2.svg", "weight", 2, 2, 10, false, 11},
    {Prop_Type::Bomb, 'B', "sprites/block/kind_bomb.svg", "prop3", "sprites/prop/prop3.svg",
     "sprites/ball/ball3.svg", "bomb", 3, 9, 10, false, 21},
    {Prop_Type::Flame, 'F', "sprites/block/kind_flame.svg", "prop4", "sprites/prop/prop4.svg",
     "sprites/ball/ball4.svg", "flame", 3, 9, 10, false, 26},
    {Prop_Type::Lightning, 'Z', "sprites/block/kind_lightning.svg", "prop5",
     "sprites/prop/prop5.svg", "sprites/ball/ball5.svg", "lightning", 1, 1, 14, false, 16},
    {Prop_Type::Variety, 'V', "sprites/block/kind_variety.svg", "prop6", "sprites/prop/prop6.svg",
     "sprites/ball/ball6.svg", "variety", 1, 1, 10, true, 36},
    {Prop_Type::Destroy, 'D', "sprites/block/kind_destroy.svg", "prop7", "sprites/prop/prop7.svg",
     "sprites/ball/ball7.svg", "destroy", 0, 0, 10, true, 31},
    {Prop_Type::Evolution, 'E', "sprites/block/kind_evolution.svg", "prop8",
     "sprites/prop/prop8.svg", "sprites/ball/ball8.svg", "evolution", 1, 1, 10, false, 41},
}};

[[nodiscard]] constexpr const BallKind& Kind(Prop_Type type) {
    return kBallKinds[static_cast<size_t>(type)];
}

namespace detail {
// Rows sit at their own value, and no two kinds share a grid letter or an introduction level;
// a letter must not be one the brick-field format already gives a meaning.
constexpr bool BallKindsAreConsistent() {
    for (size_t i = 0; i < kBallKinds.size(); ++i) {
        const BallKind& k = kBallKinds[i];
        if (static_cast<size_t>(k.type) != i || k.introductionLevel < 1) return false;
        if (std::string_view(".o#\" \t").find(k.letter) != std::string_view::npos) return false;
        for (size_t j = 0; j < i; ++j)
            if (kBallKinds[j].letter == k.letter ||
                kBallKinds[j].introductionLevel == k.introductionLevel)
                return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::BallKindsAreConsistent());

}  // namespace bt
