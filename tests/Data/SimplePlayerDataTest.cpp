// Player summaries: defaults and copies.

#include "Data/CraftTeamPlayerData.h"
#include "Data/FriendData.h"
#include "Data/GogoPomuClearKeepingPlayerData.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

// Checks how three kinds of player summary start out, copy from one another and read the same JSON
// row. The first tests set fields by hand and look at what clear and set leave behind. The last
// one passes one friend-list row to three readers, which differ in the fields they take and in how
// they treat list entries without a pomuId.
TEST(SimplePlayerDataTest, DefaultsAndClear)
{
    FriendData friendData;
    EXPECT_EQ(friendData.getPictureId(), 1);
    EXPECT_EQ(friendData.getPictureIdFlg(), 0);
    EXPECT_EQ(friendData.getFriendStatus(), -1);
    friendData.setPictureId(9);
    friendData.addPomuId(4);
    friendData.clear();
    // The cleared picture id is 1, not 0, the same as in a new object.
    EXPECT_EQ(friendData.getPictureId(), 1);
    EXPECT_TRUE(friendData.getMyPomuIdList().empty());
}

TEST(SimplePlayerDataTest, FriendSetKeepsTheOfferDate)
{
    FriendData offer;
    offer.setOfferDate(123456);
    // The offer date is not among these arguments, so the value stored before the call has to
    // survive it.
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
    // The copy was cleared before this point; the source still hands on "p2", so clearing a copy
    // leaves its source alone.
    EXPECT_EQ(member.getPlayerId(), "p2");
    EXPECT_EQ(member.getRank(), 0);
    EXPECT_EQ(member.getFriendDate(), 0);
}

// A friend-list row as replies carry it; "pictureIdFlg" and "friendStatus" are left out.
const char* const FRIEND_ROW = R"({"playerId": "p9", "userName": "Nine", "pictureId": 4, "titleId": 3,
    "totalLoginDays": 40, "stageId": 120, "onBridgeFlag": 1, "stageFlagCount": 30, "stageGreatFlagCount": 10,
    "stageRainbowFlagCount": 2, "rank": 5, "friendDate": 1000, "lastActiveDate": 2000,
    "nextHelpRecoveryTime": 3000, "lastHelpReceiveTime": 4000, "serialClearCount": 6,
    "myPomuIdList": [{"pomuId": 7}, 8, {"other": 1}, {"pomuId": 9}]})";

TEST(SimplePlayerDataTest, RowsReadWithTheirReadersDefaults)
{
    rapidjson::Document row;
    row.Parse(FRIEND_ROW);
    ASSERT_FALSE(row.HasParseError());

    FriendData friendData;
    friendData.setFriendFromJson(row);
    EXPECT_EQ(friendData.getUserName(), "Nine");
    EXPECT_EQ(friendData.getFriendStatus(), -1);
    EXPECT_EQ(friendData.getPictureIdFlg(), 0);
    EXPECT_EQ(friendData.getOnBridgeFlag(), 1);
    EXPECT_EQ(friendData.getRank(), 5);
    // The list holds an object with pomuId 7, a bare number 8, an object without pomuId and an
    // object with pomuId 9. This reader drops the two middle entries.
    EXPECT_EQ(friendData.getMyPomuIdList(), (std::vector<int>{7, 9}));

    CraftTeamPlayerData member;
    member.setCraftTeamFromJson(row);
    // The row carries rank 5, friendDate 1000 and onBridgeFlag 1, yet this reader leaves all three
    // at 0 and takes only the fields of its own kind, such as the recovery time.
    EXPECT_EQ(member.getRank(), 0);
    EXPECT_EQ(member.getFriendDate(), 0);
    EXPECT_EQ(member.getOnBridgeFlag(), 0);
    EXPECT_EQ(member.getNextHelpRecoveryTime(), 3000);

    GogoPomuClearKeepingPlayerData keeping;
    keeping.setFromJson(row);
    EXPECT_EQ(keeping.getSerialClearCount(), 6);
    // Unlike the friend reader, this one keeps a 0 for an entry without a pomuId, so the list
    // keeps its length of four.
    EXPECT_EQ(keeping.getMyPomuIdList(), (std::vector<int>{7, 0, 0, 9}));
}

} // namespace
