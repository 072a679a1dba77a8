#include <gtest/gtest.h>

#include "platform/backend/sdl/LruCache.h"

namespace bt {
namespace {

TEST(LruCacheTest, EvictsTheLeastRecentlyUsedByCountAndByCost) {
    LruCache<int> cache(3, 100);
    cache.Insert("a", 1, 10);
    cache.Insert("b", 2, 10);
    cache.Insert("c", 3, 10);
    ASSERT_NE(cache.Find("a"), nullptr);  // now b is the oldest
    cache.Insert("d", 4, 10);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);

    cache.Insert("big", 5, 80);  // over the cost bound: the oldest go until it fits
    EXPECT_EQ(cache.Find("c"), nullptr);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.cost(), 100u);
    cache.Insert("huge", 6, 500);  // the newest entry always stays, even alone over the bound
    EXPECT_EQ(*cache.Find("huge"), 6);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(LruCacheTest, ReinsertingAKeyReplacesItsValueAndCost) {
    LruCache<int> cache(4, 100);
    cache.Insert("a", 1, 40);
    cache.Insert("a", 2, 30);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.cost(), 30u);
    EXPECT_EQ(*cache.Find("a"), 2);
}

TEST(LruCacheTest, DropsWhatWasNotUsedForAWhile) {
    LruCache<int> cache(10, 100);
    cache.Insert("kept", 1);
    cache.Insert("idle", 2);
    for (int tick = 0; tick < 5; ++tick) {
        cache.Tick();
        ASSERT_NE(cache.Find("kept"), nullptr);
    }
    cache.DropUnusedFor(5);
    EXPECT_EQ(cache.Find("idle"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.cost(), 1u);

    cache.Tick();
    cache.DropUnusedFor(2);  // used one tick ago: stays
    EXPECT_NE(cache.Find("kept"), nullptr);
    cache.Tick();
    cache.Tick();
    cache.DropUnusedFor(2);
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace bt
