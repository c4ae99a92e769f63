/*
 * Checks three pools: a simple one that makes items through a factory, a shared one with a
 * capacity, and one for lists. They differ in what a return does, from resetting the item to
 * refusing it or throwing.
 */
#include "framework/pool/ListPool.h"
#include "framework/pool/SafeObjectPool.h"
#include "framework/pool/SimpleObjectPool.h"
#include "support/EngineTest.h"

namespace Orvane::Kit {
namespace {

using PoolTest = Testing::EngineTest;

struct Bolt : IPoolable {
    void OnRecycled() override { ++timesRecycled; }
    bool IsRecycled() const override { return isRecycled; }
    void SetIsRecycled(bool value) override { isRecycled = value; }

    int timesRecycled = 0;
    bool isRecycled = false;
};

TEST_F(PoolTest, TheSimplePoolReusesTheNewestFirstAndResetsOnlyWhatIsRecycled) {
    int made = 0;
    // Items 1 and 2 are made in advance. The recycled 7 becomes 70 and comes out first, then 2, so
    // 1 remains until Clear.
    SimpleObjectPool<int> pool([&] { return ++made; }, [](int& item) { item *= 10; }, 2);
    pool.Recycle(7);
    EXPECT_EQ(pool.Allocate(), 70);
    EXPECT_EQ(pool.Allocate(), 2);
    pool.Recycle(8);

    std::vector<int> cleared;
    pool.Clear([&](int item) { cleared.push_back(item); });
    EXPECT_THAT(cleared, testing::ElementsAre(80, 1));
    EXPECT_EQ(pool.Allocate(), 3);
}

TEST_F(PoolTest, TheSafePoolKeepsToItsCapacityAndRefusesWhatItHolds) {
    auto& pool = SafeObjectPool<Bolt>::Instance();
    // The count of 10 is cut to the capacity of 5.
    pool.Init(5, 10);
    EXPECT_EQ(pool.CurCount(), 5);

    const auto bolt = pool.Allocate();
    EXPECT_TRUE(pool.Recycle(bolt));
    EXPECT_FALSE(pool.Recycle(bolt));
    EXPECT_FALSE(pool.Recycle(nullptr));

    const auto surplus = std::make_shared<Bolt>();
    EXPECT_FALSE(pool.Recycle(surplus));
    // The full pool refuses the item but has still called its OnRecycled.
    EXPECT_EQ(surplus->timesRecycled, 1);

    // A capacity of 0 sets no limit here, so all 20 are kept.
    pool.Init(0, 20);
    EXPECT_EQ(pool.CurCount(), 20);
    pool.SetMaxCacheCount(3);
    EXPECT_EQ(pool.CurCount(), 3);

    // The instance is shared, so it is dropped here. The next access makes a new one with the
    // default capacity.
    SafeObjectPool<Bolt>::Dispose();
    EXPECT_EQ(SafeObjectPool<Bolt>::Instance().MaxCacheCount(), 12);
}

TEST_F(PoolTest, AListComesBackEmptyAndCannotBeReleasedTwice) {
    const auto list = ListPool<int>::Get();
    list->push_back(1);
    Release2Pool(list);
    EXPECT_THROW(Release2Pool(list), std::logic_error);
    EXPECT_EQ(ListPool<int>::Get(), list);
    EXPECT_TRUE(list->empty());
    // The list is in use again, so another one has to be supplied.
    EXPECT_NE(ListPool<int>::Get(), list);
}

} // namespace
} // namespace Orvane::Kit
