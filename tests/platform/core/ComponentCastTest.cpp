#include <gtest/gtest.h>

#include "platform/core/ComponentCast.h"

namespace bt {
namespace {

// A kind reached through a second base, so its pointer differs from the component's.
struct Drawn {
    virtual ~Drawn() = default;
    int depth = 7;
};
struct Plain : Component {};
struct Sprite : Component, Drawn {};
struct Badge : Sprite {};

TEST(ComponentCast, GivesWhatDynamicCastGivesForEveryObjectOfAType) {
    // Twice over each type: the second answer comes from what the first remembered.
    Plain plain[2];
    Sprite sprite[2];
    Badge badge[2];
    for (int round = 0; round < 2; ++round) {
        for (Component* c :
             {static_cast<Component*>(&plain[round]), static_cast<Component*>(&sprite[round]),
              static_cast<Component*>(&badge[round])}) {
            EXPECT_EQ(ComponentCast<Drawn>(c), dynamic_cast<Drawn*>(c));
            EXPECT_EQ(ComponentCast<Sprite>(c), dynamic_cast<Sprite*>(c));
            EXPECT_EQ(ComponentCast<Badge>(c), dynamic_cast<Badge*>(c));
        }
        EXPECT_EQ(ComponentCast<Drawn>(&badge[round])->depth, 7);
    }
    EXPECT_NE(static_cast<void*>(ComponentCast<Drawn>(&sprite[0])), static_cast<void*>(&sprite[0]));
    EXPECT_EQ(ComponentCast<Drawn>(nullptr), nullptr);
}

}  // namespace
}  // namespace bt
