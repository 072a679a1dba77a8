/*
 * Runs a table of settings through SdlVideoDriver::Choose, which takes them as arguments, so the
 * cases do not have to touch the process's own environment.
 */
#include "platform/backend/sdl/SdlVideoDriver.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

// The window only opens on a display the session names, unless the player names a driver.
TEST(SdlVideoDriverTest, OffersTheDriversOfTheNamedDisplaysOrTheOneThePlayerAsks) {
    struct Case {
        const char* what;
        const char* asked;
        const char* display;
        const char* wayland;
        const char* drivers;
    };
    // An empty string counts the same as a null pointer. A driver that is asked for replaces the
    // list instead of leading it: "wayland" asked with display ":0" gives just "wayland", with no
    // "x11" behind it.
    const Case cases[] = {
        {"no display at all", nullptr, nullptr, nullptr, ""},
        {"empty variables name nothing", "", "", "", ""},
        {"an X display", nullptr, ":0", nullptr, "x11"},
        {"a Wayland display", nullptr, nullptr, "wayland-0", "wayland"},
        {"both, in SDL's order", nullptr, ":0", "wayland-0", "x11,wayland"},
        {"the player may ask for a screenless driver", "offscreen", nullptr, nullptr, "offscreen"},
        {"what the player asks comes first", "wayland", ":0", nullptr, "wayland"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlVideoDriver::Choose(c.asked, c.display, c.wayland), c.drivers) << c.what;
}

}  // namespace
}  // namespace bt
