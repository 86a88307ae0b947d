// Beginner missions: my progress from the replies and whether a reward waits.

#include "DataTestBase.h"

#include "Data/BeginnerMissionInfo.h"

namespace {

using datatest::DataTestBase;

// Gives the master two missions, then feeds progress through the reply reader and by direct adds,
// asking after each step whether a reward waits. The fixture adds nothing to its base, whose SetUp
// replaces the game manager before the test runs.
class BeginnerMissionInfoTest : public DataTestBase
{
};

TEST_F(BeginnerMissionInfoTest, ARewardWaitsForAMissionAtItsCountNotYetReceived)
{
    rapidjson::Document master;
    parse(master, R"({"masterData":{"MastBeginnerMission":[{"beginnerMissionId":1,"count":5},
        {"beginnerMissionId":2,"count":3}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    BeginnerMissionInfo* info = BeginnerMissionInfo::getInstance();

    rapidjson::Document reply;
    loadFixture(reply, "replies/mission_progress.json");
    info->setBeginnerMissionProgressFromJson(reply);
    ASSERT_NE(info->getBeginnerMissionProgressData(2), nullptr);
    EXPECT_EQ(info->getBeginnerMissionProgressData(2)->getIsJustAchieved(), 1);
    // 1 is received, 2 is short of its count, 7 has no master row.
    EXPECT_FALSE(info->isExistMissionReward());

    // At 3 of 3 with the third argument 0 a reward waits; the same count with that argument 1
    // counts as received.
    info->addBeginnerMissionProgressData(2, 3, 0, 0);
    EXPECT_TRUE(info->isExistMissionReward());
    info->addBeginnerMissionProgressData(2, 3, 1, 0);
    EXPECT_FALSE(info->isExistMissionReward());

    rapidjson::Document bad;
    // An object stands here where the reader needs an array.
    parse(bad, R"({"beginnerMissionProgress":{"beginnerMissionId":2}})");
    info->setBeginnerMissionProgressFromJson(bad);
    EXPECT_NE(info->getBeginnerMissionProgressData(7), nullptr)
        << "a reply without the array changes nothing";
    info->setBeginnerMissionProgressFromJson(reply);
    // The direct add left this flag at 1, so 0 shows that the reply overwrote the row.
    EXPECT_EQ(info->getBeginnerMissionProgressData(2)->getIsReceivedReward(), 0) << "replaced by the reply";
}

} // namespace
