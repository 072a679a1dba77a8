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

}  // namespace
}  // namespace bt
