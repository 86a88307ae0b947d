/*
 * Checks the claim rules for missions as plain functions, with no dialog or server: which rows a
 * claim-all takes, what a single claim answers, and how received rewards are merged. Holdings are
 * set on a local PlayerData and passed in, while the device clock is fixed so that timed clovers
 * can be judged. The limits exercised are 5 clovers and 99 of item 301.
 */
#include "Dialog/Mission/MissionClaimRule.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rule = MissionClaimRule::ERule;
using Mission = MissionClaimRule::Mission;

/// An achieved, unclaimed mission of one reward.
Mission achieved(int id, int commodity, int amount, int param = 0)
{
    Mission mission;
    mission.missionId = id;
    // Equal counts make the mission achieved. The received and exists members keep their defaults,
    // which the rule treats as claimable.
    mission.currentCount = 3;
    mission.count = 3;
    RewardData reward;
    // RewardData takes the param before the amount, the reverse of this helper's own argument
    // order.
    reward.set(commodity, param, amount);
    mission.rewards.push_back(reward);
    return mission;
}

class MissionClaimRuleTest : public ::testing::Test
{
  protected:
    // A fixed time, so the unlimited clover end set 60 seconds later in a test is surely still
    // ahead.
    void SetUp() override { GameManager::setDeviceClock([] { return int64_t{1700000000000}; }); }
    void TearDown() override
    {
        // The clock and the game manager are global; both are put back so that nothing reaches the
        // next test.
        GameManager::setDeviceClock(nullptr);
        GameManager::deleteGameManager();
    }
    PlayerData me;
};

TEST_F(MissionClaimRuleTest, AClaimAllTakesTheRowsThatFitTheHoldingLimitsWithRunningTotals)
{
    struct Case
    {
        const char* what;
        Rule rule;
        int clovers;
        int bombs;
        std::vector<Mission> missions;
        std::vector<int> taken;
    };
    // Three ways to be unclaimable, each broken in one member: already received, progress 2 of 3,
    // and not existing.
    Mission received = achieved(5, 511, 100);
    received.received = true;
    Mission open = achieved(6, 511, 100);
    open.currentCount = 2;
    Mission missing = achieved(7, 511, 100);
    missing.exists = false;
    Mission twoRewards = achieved(8, 512, 5);
    // The helper mission is built just for its reward row. With 3 clovers held the first reward
    // fits but these 3 clovers would make 6, so the whole mission must be left out.
    twoRewards.rewards.push_back(achieved(0, 101, 3).rewards.front());
    Mission noRewards = achieved(9, 511, 1);
    noRewards.rewards.clear();
    // Expected ids follow from running totals. Holding 3 clovers, row 1 makes 4 and row 2 makes 5,
    // which still fits; row 3 would make 6. Likewise 98 + 1 = 99 fits and 100 does not. A row that
    // doesn't fit is skipped without ending the run, as {502, 511} giving {2} shows. The plain
    // rule takes rows even with both holdings full.
    const Case cases[] = {
        {"3 clovers held, three rows of 1 clover: 3 + 3 would pass 5", Rule::GENERAL, 3, 0,
         {achieved(1, 101, 1), achieved(2, 101, 1), achieved(3, 101, 1)}, {1, 2}},
        {"98 of item 301 held, two rows of one each", Rule::GENERAL, 0, 98,
         {achieved(1, 301, 1), achieved(2, 301, 1)}, {1}},
        {"rubies counted as paid are never batch-taken by the general rule", Rule::GENERAL, 0, 0,
         {achieved(1, 502, 10), achieved(2, 511, 10)}, {2}},
        {"the beginner rule takes them", Rule::BEGINNER, 0, 0, {achieved(1, 502, 10), achieved(2, 511, 10)}, {1, 2}},
        {"received, open and missing rows are skipped", Rule::GENERAL, 0, 0, {received, open, missing, achieved(1, 511, 1)},
         {1}},
        {"a beginner mission is taken only when every reward row fits", Rule::BEGINNER, 3, 0,
         {twoRewards, achieved(1, 512, 5)}, {1}},
        {"the beginner rule adds each reward to its running total", Rule::BEGINNER, 0, 0,
         {achieved(1, 101, 3), achieved(2, 101, 3)}, {1}},
        {"a beginner mission without reward rows is never taken", Rule::BEGINNER, 0, 0, {noRewards}, {}},
        {"the plain rule takes every claimable row unchecked", Rule::PLAIN, 5, 99,
         {achieved(1, 101, 1), achieved(2, 301, 1), achieved(3, 502, 1), received, missing}, {1, 2, 3}},
        {"nothing claimable", Rule::GENERAL, 0, 0, {received, open}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One player serves all cases, so both holdings are set again in every pass.
        me.setClover(c.clovers);
        me.setItemNum(301, c.bombs);
        EXPECT_EQ(MissionClaimRule::selectClaimAll(c.rule, c.missions, me), c.taken);
    }
}

TEST_F(MissionClaimRuleTest, ASingleClaimsAnswerIsTheFirstLimitPassedAndTimedCloversAskFirst)
{
    // Clovers start at the limit, so a single further one overflows.
    me.setClover(5);
    const auto rewards = [](std::vector<std::pair<int, int>> list) {
        std::vector<RewardData> out;
        for (const auto& [commodity, amount] : list) {
            RewardData reward;
            reward.set(commodity, 0, amount);
            out.push_back(reward);
        }
        return out;
    };
    EXPECT_EQ(MissionClaimRule::singleClaimResultCode(rewards({{101, 1}}), me), MissionClaimRule::RESULT_OVERFLOW);
    // The coins in front fit, yet the clover behind them decides the answer: the check goes on
    // past the first row.
    EXPECT_EQ(MissionClaimRule::singleClaimResultCode(rewards({{511, 100}, {101, 1}}), me),
              MissionClaimRule::RESULT_OVERFLOW);
    EXPECT_EQ(MissionClaimRule::singleClaimResultCode(rewards({{511, 100}}), me), MissionClaimRule::RESULT_RECEIVABLE);
    // Ends a minute after the fixed clock, so unlimited clovers count as running from here on.
    me.setUnlimitedCloverEndTime(int64_t{1700000000000} + 60000);
    EXPECT_EQ(MissionClaimRule::singleClaimResultCode(rewards({{110, 1}}), me), MissionClaimRule::RESULT_OVERFLOW)
        << "unlimited clovers are running";
    // The timed clover stands second in the list, so a look at the first reward alone would miss
    // it.
    EXPECT_TRUE(MissionClaimRule::hasTimedClover(rewards({{511, 1}, {111, 1}})));
    EXPECT_FALSE(MissionClaimRule::hasTimedClover(rewards({{101, 1}})));
}

// merge() keys on commodity and param together, so 801/12 and 801/13 stay apart. Entries keep the
// order of first arrival, which is why index 2 is 801/13.
TEST_F(MissionClaimRuleTest, WhatARepliesGaveMergesByCommodityAndParamOrByCommodityAlone)
{
    MissionClaimRule::ReceivedRewardList list;
    list.merge(801, 12, 1);
    list.merge(511, 0, 100);
    list.merge(801, 12, 1);
    list.merge(801, 13, 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.pointers()[0]->getAmount(), 2) << "the same commodity and param: one entry summed";
    EXPECT_EQ(list.pointers()[2]->getParamId(), 13);
    // Emptied so that the 511 entry of 100 from above does not join the sum 100 + 50 = 150.
    list.clear();
    list.mergeByCommodity(511, 100);
    list.mergeByCommodity(511, 50);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.first()->getAmount(), 150);
    EXPECT_EQ(list.first()->getParamId(), 0);
}

} // namespace
