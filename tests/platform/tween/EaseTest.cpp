#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace bt {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float overshoot;
    float atStart, atHalf, atEnd;
};

TEST(TweenEase, ValuesAtStartHalfAndEnd) {
    const EaseCase cases[] = {
        {"linear", Ease::Linear, kDefaultOvershoot, 0, 0.5f, 1},
        {"out-quad", Ease::OutQuad, kDefaultOvershoot, 0, 0.75f, 1},
        {"out-back", Ease::OutBack, kDefaultOvershoot, 0, 1.0876975f, 1},
        {"out-back overshoot 3", Ease::OutBack, 3, 0, 1.25f, 1},
        {"in-back", Ease::InBack, kDefaultOvershoot, 0, -0.0876975f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are exact so a finished tween lands on its end value, not next to it.
        EXPECT_EQ(EaseAt(c.ease, 0, c.overshoot), c.atStart);
        EXPECT_NEAR(EaseAt(c.ease, 0.5f, c.overshoot), c.atHalf, 1e-6);
        EXPECT_EQ(EaseAt(c.ease, 1, c.overshoot), c.atEnd);
    }
}

}  // namespace
}  // namespace bt
