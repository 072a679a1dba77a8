#include "platform/backend/sdl/SdlFramePacer.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

void Busy(double seconds) {
    double until = SdlSeconds() + seconds;
    while (SdlSeconds() < until) {
    }
}

// A second of frames that each take a different share of their period lasts a second: sleeps
// that overshoot, or round to whole milliseconds, would make it drift.
TEST(SdlFramePacerTest, FramesKeepTheirRateWithoutDrift) {
    SdlFramePacer pacer;
    double first = SdlSeconds();
    double start = first;
    for (int frame = 0; frame < 60; ++frame) {
        Busy(0.001 * (frame % 7));
        pacer.Pace(start, 60);
        start = SdlSeconds();
    }
    EXPECT_NEAR(start - first, 1.0, 0.010);
}

// A frame that ran long is shown at once, and the frames after it keep their period from there
// instead of rushing to catch up.
TEST(SdlFramePacerTest, ALateFrameStartsTheCountAgain) {
    SdlFramePacer pacer;
    double start = SdlSeconds();
    pacer.Pace(start, 60);
    start = SdlSeconds();
    Busy(0.1);
    EXPECT_LT(pacer.NextDue(start), SdlSeconds()) << "due already: shown at once";
    pacer.Pace(start, 60);
    double afterStall = SdlSeconds();
    EXPECT_LE(pacer.NextDue(afterStall + 0.1), afterStall + 0.1) << "frames left unpaced";
    for (int frame = 0; frame < 3; ++frame) pacer.Pace(SdlSeconds(), 60);
    EXPECT_NEAR(SdlSeconds() - afterStall, 3.0 / 60, 0.008);
}

}  // namespace
}  // namespace bt
