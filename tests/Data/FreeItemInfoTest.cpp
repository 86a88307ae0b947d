// Free items: valid up to and including their end, ordered by end, and the companion
// double-removal entry while its period runs.

#include "DataTestBase.h"

#include "Data/FreeItemInfo.h"
#include "Data/PomuInfo.h"

#include <vector>

namespace {

using datatest::DataTestBase;

// Checks how long the free-item holder treats an item as free and in which order it lists the
// valid ones. The tests add items whose ends are set relative to nowMs, the clock the holder
// compares against, then move nowMs to cross an end. SetUp fetches the shared holder once the base
// fixture is ready, and validIds reduces the filtered list to ids so that its order can be
// compared.
class FreeItemInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        items = FreeItemInfo::getInstance();
    }

    std::vector<int> validIds() const
    {
        std::vector<int> ids;
        for (const FreeItemData* item : items->getValidFreeItemDataList())
            ids.push_back(item->getCommodityId());
        return ids;
    }

    FreeItemInfo* items = nullptr;
};

TEST_F(FreeItemInfoTest, AnItemIsFreeUpToAndIncludingItsEnd)
{
    items->addFreeItemData(301, nowMs);
    ASSERT_NE(items->getValidFreeItemData(301), nullptr);
    nowMs += 1;
    EXPECT_EQ(items->getValidFreeItemData(301), nullptr);
    EXPECT_NE(items->getFreeItemData(301), nullptr) << "kept, only no longer valid";
    EXPECT_EQ(items->getValidFreeItemData(302), nullptr);

    // 301 has expired but is still held, so adding it again revives the same entry instead of
    // making a second one.
    items->addFreeItemData(301, nowMs + 5);
    EXPECT_EQ(items->getValidFreeItemData(301)->getEndDate(), nowMs + 5) << "a known item takes the new end";
    items->clearFreeItemDataMap();
    EXPECT_EQ(items->getFreeItemData(301), nullptr);
}

TEST_F(FreeItemInfoTest, ValidItemsComeByEndThenById)
{
    // Added out of order: equal ends keep ascending ids.
    items->addFreeItemData(403, nowMs + 100);
    items->addFreeItemData(302, nowMs + 500);
    items->addFreeItemData(401, nowMs + 100);
    // 304 ended one millisecond ago and is filtered out; the others sort by their ends at +50,
    // +100, +100 and +500.
    items->addFreeItemData(304, nowMs - 1);
    items->addFreeItemData(303, nowMs + 50);
    EXPECT_EQ(validIds(), (std::vector<int>{303, 401, 403, 302}));
}

TEST_F(FreeItemInfoTest, TheDoubleRemovalEntryFollowsTheValidItemsWhileItsPeriodRuns)
{
    PomuInfo::getInstance()->setOtomoPomuDelCountDoubleDate(nowMs);
    auto list = items->getValidFreeItemDataAndDoubleBoostPomuList();
    ASSERT_EQ(list.size(), 1u) << "even without a valid item";
    EXPECT_EQ(list[0].getCommodityId(), 801);
    EXPECT_EQ(list[0].getEndDate(), nowMs);

    items->addFreeItemData(301, nowMs + 10);
    list = items->getValidFreeItemDataAndDoubleBoostPomuList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getCommodityId(), 301);
    EXPECT_EQ(list[1].getCommodityId(), 801);

    // One millisecond past the period drops 801, while 301 still has nine milliseconds left.
    nowMs += 1;
    list = items->getValidFreeItemDataAndDoubleBoostPomuList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].getCommodityId(), 301);
}

} // namespace
