// Player summaries: defaults and copies.

#include "Data/CraftTeamPlayerData.h"
#include "Data/FriendData.h"
#include "Data/GogoPomuClearKeepingPlayerData.h"

#include <gtest/gtest.h>

namespace {

TEST(SimplePlayerDataTest, DefaultsAndClear)
{
    FriendData friendData;
    EXPECT_EQ(friendData.getPictureId(), 1);
    EXPECT_EQ(friendData.getPictureIdFlg(), 0);
    EXPECT_EQ(friendData.getFriendStatus(), -1);
    friendData.setPictureId(9);
    friendData.addPomuId(4);
    friendData.clear();
    EXPECT_EQ(friendData.getPictureId(), 1);
    EXPECT_TRUE(friendData.getMyPomuIdList().empty());
}

TEST(SimplePlayerDataTest, FriendSetKeepsTheOfferDate)
{
    FriendData offer;
    offer.setOfferDate(123456);
    offer.set("p1", "Name", 0, "", 4, 1, 2, 7, 30, 101, 0, 5, 2, 1, 3, 1000, 2000, 6, {1, 2}, 8, 9, 0);
    EXPECT_EQ(offer.getOfferDate(), 123456);
    EXPECT_EQ(offer.getFriendStatus(), 2);
    EXPECT_EQ(offer.getMyPomuIdList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(offer.getLastActiveDate(), 2000);
}

TEST(SimplePlayerDataTest, CopiesCarryTheirOwnFields)
{
    GogoPomuClearKeepingPlayerData source;
    source.setPlayerId("p2");
    source.setSerialClearCount(12);
    GogoPomuClearKeepingPlayerData copy;
    copy.set(&source);
    EXPECT_EQ(copy.getPlayerId(), "p2");
    EXPECT_EQ(copy.getSerialClearCount(), 12);
    copy.clear();
    EXPECT_EQ(copy.getSerialClearCount(), 0);

    CraftTeamPlayerData member;
    member.set(&source);
    EXPECT_EQ(member.getPlayerId(), "p2");
    EXPECT_EQ(member.getRank(), 0);
    EXPECT_EQ(member.getFriendDate(), 0);
}

} // namespace
