// Friend invites: the running campaign, the invited players in step order, the rewards, who invited me.

#include "DataTestBase.h"

#include "Data/FriendInviteInfo.h"
#include "Master/EventInviteMast.h"
#include "Master/EventInviteRewardMast.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;

// Checks which invite campaign counts as running and how the holder keeps invited players, rewards
// and inviters. SetUp builds the master data from the current clock value, so that one campaign
// starts exactly now, and the campaign test then moves nowMs around that start. The other lists
// are filled through the add methods, where a repeated step or reward key replaces the earlier
// entry.
class FriendInviteInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        // Taken after the base SetUp, so that the start date of inv3 and the clock agree to the
        // millisecond.
        const std::string now = std::to_string(nowMs);
        parse(master, R"({"masterVersion":"1","masterData":{
            "MastEventInvite":[{"eventId":"inv1","startDate":1},{"eventId":"inv3","startDate":)" +
                          now + R"(},
                               {"eventId":"inv2","startDate":2}],
            "MastEventInviteReward":[{"eventId":"inv2","rewardType":1,"inviteCount":1,"commodityId":5},
                                     {"eventId":"inv2","rewardType":2,"inviteCount":3,"commodityId":6},
                                     {"eventId":"inv2","rewardType":1,"inviteCount":5,"commodityId":7}]}})");
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        invites = FriendInviteInfo::getInstance();
    }

    FriendInviteInfo* invites = nullptr;
};

TEST_F(FriendInviteInfoTest, TheRunningCampaignIsTheLastStarted)
{
    // inv3 starts exactly now: not yet; of the started ones the last by id.
    ASSERT_NE(invites->getActiveEventInvite(), nullptr);
    // inv1 and inv2 have both started, and inv2 wins. The master lists inv3 before inv2, so the
    // position of a row does not decide.
    EXPECT_EQ(invites->getActiveEventInvite()->eventId, "inv2");
    nowMs += 1;
    EXPECT_EQ(invites->getActiveEventInvite()->eventId, "inv3");
    // Even the earliest campaign starts at 1, and a start equal to the clock does not count yet,
    // so none is running and callers get null.
    nowMs = 1;
    EXPECT_EQ(invites->getActiveEventInvite(), nullptr);

    std::vector<int> commodities;
    // Rows must match both the event and the reward type: commodity 6 belongs to inv2 but has type
    // 2 and is left out.
    for (const EventInviteRewardMast* row : invites->getInviteRewardMast("inv2", 1))
        commodities.push_back(row->commodityId);
    EXPECT_EQ(commodities, (std::vector<int>{5, 7}));
    EXPECT_TRUE(invites->getInviteRewardMast("inv2", 9).empty());
    EXPECT_TRUE(invites->getInviteRewardMast("none", 1).empty());
}

TEST_F(FriendInviteInfoTest, InvitedPlayersInStepOrderAndMyInviters)
{
    for (int count : {3, 1, 2})
        invites->addInvitePlayerData("p" + std::to_string(count), "n", 1, 0, 0, "", 0, 1, 5, 0, count, count);
    // The last argument is the step and the one before it the amount. Step 2 is already taken by
    // p2, so this player replaces p2 instead of adding a fourth entry.
    invites->addInvitePlayerData("again", "n", 1, 0, 0, "", 0, 1, 5, 0, 9, 2);
    std::vector<std::string> order;
    for (const auto& player : invites->getInvitePlayerDataList())
        order.push_back(player->getPlayerId());
    EXPECT_EQ(order, (std::vector<std::string>{"p1", "again", "p3"}));
    EXPECT_EQ(invites->getInvitePlayerData(2)->getAmount(), 9);
    EXPECT_EQ(invites->getInvitePlayerData(4), nullptr);

    // Both rewards have the key 5, so the second one overwrites the amount 10 with 20.
    invites->addAchievementRewardData(5, 1, 0, 10);
    invites->addAchievementRewardData(5, 1, 0, 20);
    EXPECT_EQ(invites->getAchievementRewardDataList().size(), 1u);
    EXPECT_EQ(invites->getAchievementRewardData(5)->getAmount(), 20);
    invites->clearInviteData();
    EXPECT_TRUE(invites->getInvitePlayerDataList().empty());
    EXPECT_EQ(invites->getAchievementRewardData(5), nullptr);

    EXPECT_EQ(invites->getInvitedMeData(""), nullptr);
    // Inviters are kept by player id, so two of them can stand side by side under the same event.
    invites->addInvitedMeData("inv2", "zed", "Z", 1, 0, 0, "", 0, 1, 5, 0, 1);
    invites->addInvitedMeData("inv2", "amy", "A", 1, 0, 0, "", 0, 1, 5, 0, 2);
    EXPECT_EQ(invites->getInvitedMeData("")->getPlayerId(), "amy");
    EXPECT_EQ(invites->getInvitedMeData("zed")->getPlayerName(), "Z");
    EXPECT_EQ(invites->getInvitedMeData("bob"), nullptr);
    invites->clearInvitedMeData();
    EXPECT_EQ(invites->getInvitedMeData(""), nullptr);
}

} // namespace
