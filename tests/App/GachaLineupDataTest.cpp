/*
 * Checks that a lineup takes its own copies of the master rows, orders them with badged rows first
 * and by ascending character id within each group, and drops the old rows on a second set.
 */
#include "App/GachaLineupData.h"

#include "Master/GachaLineupMast.h"

#include <gtest/gtest.h>

namespace {

TEST(GachaLineupDataTest, RowsAreCopiedBadgeFirstThenByCharacter)
{
    struct Row
    {
        int pomuId;
        int badge;
    };
    const Row given[] = {{30, 0}, {12, 1}, {5, 0}, {40, 1}, {12, 0}};
    std::vector<std::unique_ptr<GachaLineupMast>> source;
    std::vector<const GachaLineupMast*> rows;
    for (const Row& row : given) {
        auto mast = std::make_unique<GachaLineupMast>();
        mast->set(7, row.pomuId, 0, 0, row.badge, "1.0%", 0);
        rows.push_back(mast.get());
        source.push_back(std::move(mast));
    }
    // A null among the rows is skipped: six pointers go in and five rows come out.
    rows.push_back(nullptr);

    GachaLineupData lineup;
    lineup.set(7, 5, 1000, 2000, 3000, rows);
    source.clear(); // the record keeps copies
    EXPECT_EQ(lineup.getGachaId(), 7);
    EXPECT_EQ(lineup.getGachaType(), 5);
    EXPECT_EQ(lineup.getExpirationTime(), 3000);
    std::vector<std::pair<int, int>> order;
    for (const auto& row : lineup.getLineupList())
        order.emplace_back(row->badgeFlg, row->pomuId);
    // Character 12 appears twice, once with a badge and once without; both rows stay, each in its
    // own group.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 12}, {1, 40}, {0, 5}, {0, 12}, {0, 30}}));
    EXPECT_EQ(lineup.getLineupList()[0]->rate, "1.0%");

    lineup.set(8, 1, 0, 0, 0, {});
    EXPECT_TRUE(lineup.getLineupList().empty()) << "a second set replaces the rows";
}

} // namespace
