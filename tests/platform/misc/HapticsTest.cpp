/*
 * Covers two static helpers: a vibration switch that remembers the last duration let through, and
 * a counter of setup calls. Both keep their state between tests, so each test starts from a reset.
 */
#include <gtest/gtest.h>

#include "platform/misc/Haptics.h"
#include "platform/misc/Publisher.h"

namespace bt {
namespace {

class HapticsTest : public ::testing::Test {
  protected:
    HapticsTest() { Haptics::Reset(); }
    ~HapticsTest() override { Haptics::Reset(); }
};

TEST_F(HapticsTest, SwitchDropsRequestsWhileOffAndPassesThemWhenOn) {
    EXPECT_TRUE(Haptics::enabled());
    Haptics::Vibrate(40);
    EXPECT_EQ(Haptics::lastVibrationMs(), 40);

    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::enabled());
    Haptics::Vibrate(200);
    // Still 40, because a request dropped while off does not overwrite the last recorded duration.
    EXPECT_EQ(Haptics::lastVibrationMs(), 40);

    Haptics::SetEnabled(true);
    Haptics::Vibrate(15);
    EXPECT_EQ(Haptics::lastVibrationMs(), 15);
}

TEST(PublisherTest, SetupCallsAreCounted) {
    Publisher::Reset();
    Publisher::Setup();
    Publisher::Setup();
    EXPECT_EQ(Publisher::setupCalls(), 2);
    Publisher::Reset();
    EXPECT_EQ(Publisher::setupCalls(), 0);
}

}  // namespace
}  // namespace bt
