/*
 * Drives one board data object through its lists: items and friends are added and looked up by
 * key, with a null pointer for an unknown key, and a separately collected result reward list then
 * replaces the waiting one before a clear empties the board.
 */
#include "App/SugorokuData.h"

#include <gtest/gtest.h>

namespace {

TEST(SugorokuDataTest, ListsAreFilledLookedUpAndTheResultRewardsCopied)
{
    SugorokuData board;
    EXPECT_EQ(board.diceResult, -1) << "absent until a reply says";
    board.addSugorokuItemData(7001, 2);
    board.addSugorokuItemData(7003, 1);
    board.addSugorokuFriendData({"f-1", 2, 1, 14});
    ASSERT_NE(board.getSugorokuItemData(7003), nullptr);
    EXPECT_EQ(board.getSugorokuItemData(7003)->amount, 1);
    EXPECT_EQ(board.getSugorokuItemData(7002), nullptr);
    EXPECT_EQ(board.getSugorokuFriendData("f-1")->currentBlockId, 14);
    EXPECT_EQ(board.getSugorokuFriendData("f-2"), nullptr);

    board.addSugorokuRewardData({1, 511, 0, 100});
    board.addSugorokuRewardData_result({2, 101, 0, 1});
    board.addSugorokuRewardData_result({2, 7001, 0, 1});
    // One waiting reward meets two result rewards here, so a copy that appended would give a size
    // of 3.
    board.copyResultSugorokuRewardList();
    ASSERT_EQ(board.getSugorokuRewardList().size(), 2u) << "the waiting rewards are replaced";
    EXPECT_EQ(board.getSugorokuRewardList()[1].commodityId, 7001);
    EXPECT_EQ(board.getResultSugorokuRewardList().size(), 2u);

    board.blockId = 9;
    board.clear();
    EXPECT_EQ(board.blockId, 0);
    EXPECT_TRUE(board.getSugorokuItemList().empty());
}

} // namespace
