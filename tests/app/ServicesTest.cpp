/*
 * Checks that a Services object makes a store, a clock and a culture current for exactly its own
 * scope. The inner block reaches them through the static facades, and the lines after it expect
 * the first two to throw and the culture to be the earlier one.
 */
#include "app/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/clock/Clock.h"
#include "platform/clock/Culture.h"
#include "platform/clock/FakeClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

namespace bt {
namespace {

// Nothing of one run may reach the next: a store or clock left installed would dangle.
TEST(Services, InstallForTheirLifetimeAndLeaveNothingBehind) {
    // Copied into a string so the name outlives the culture change.
    const std::string before(Culture::Current().Name());
    const auto store = PrefStore::InMemory();
    FakeClock clock;
    {
        const Services services(*store, clock, Culture::Get("zh-CN"));
        PlayerPrefs::SetInt("Coin", 300);
        EXPECT_EQ(store->GetInt("Coin"), 300);
        EXPECT_EQ(&Clock::Current(), &clock);
        EXPECT_EQ(Culture::Current().Name(), "zh-CN");
    }
    EXPECT_THROW((void)PlayerPrefs::GetInt("Coin"), std::logic_error);
    EXPECT_THROW((void)Clock::Current(), std::logic_error);
    EXPECT_EQ(Culture::Current().Name(), before);
}

}  // namespace
}  // namespace bt
