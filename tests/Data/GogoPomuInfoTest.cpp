// The go-go mission: the mission update of a reply, the go-go info reply, and the mission's questions.

#include "DataTestBase.h"

#include "Data/GogoPomuInfo.h"
#include "Master/GogoPomuRewardMast.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;

// Feeds GogoPomuInfo through its two entrances and reads the state back. The mission update shifts
// the current targets and clear count into the previous ones before storing the new ones. The info
// reply replaces the counts and the player list but leaves targets and previous values alone. Both
// return false and keep the old state when a required field is missing or has the wrong type.
class GogoPomuInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        gogo = GogoPomuInfo::getInstance();
    }

    // Parse errors are reported here with the text, so a false result stands for an update that
    // was refused and not for a typo in the test. The document dies on return, so later checks
    // read only what GogoPomuInfo kept.
    bool mission(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return gogo->updateGogoPomuMissionFromJson(document);
    }

    GogoPomuInfo* gogo = nullptr;
};

TEST_F(GogoPomuInfoTest, EachUpdateKeepsThePreviousTargetsAndCount)
{
    // The end is derived from the test clock, so the mission is open now and can be ended exactly
    // by adding 1000.
    const std::string end = std::to_string(nowMs + 1000);
    ASSERT_TRUE(
        mission(R"({"gogoPomuEndDate":)" + end + R"(,"gogoPomuInfo":{"gogoPomuType":2,"serialClearCount":1,
        "playerNum":10,"failedPlayerNum":3,"targetStageIdList":[{"stageId":30},{"stageId":10},{"stageId":20}]}})"));
    // Targets come back in ascending order, although the reply lists 30, 10, 20.
    EXPECT_EQ(gogo->getTargetStageIdList(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(gogo->getAttendNum(), -1); // absent
    EXPECT_TRUE(gogo->isFirstClear());
    EXPECT_TRUE(gogo->isValidMission());

    ASSERT_TRUE(mission(
        R"({"gogoPomuInfo":{"gogoPomuType":2,"attendNum":4,"serialClearCount":7,"targetStageIdList":[]}})"));
    // The count of 1 and the targets 10, 20 and 30 have moved to the previous values, and the
    // empty list has taken the place of the targets.
    EXPECT_EQ(gogo->getBeforeSerialClearCount(), 1);
    EXPECT_TRUE(gogo->isLastTimeTargetStage(20));
    EXPECT_FALSE(gogo->isTargetStage(20));
    EXPECT_TRUE(gogo->is7Clear());
    EXPECT_TRUE(gogo->isValidMission()); // seven clears and no targets, still open
    // A number absent from the new mission becomes -1; the earlier 10 is not carried over.
    EXPECT_EQ(gogo->getPlayerNum(), -1);

    // A malformed update changes nothing; one without the mission keeps it.
    EXPECT_FALSE(mission(R"({"gogoPomuInfo":{"serialClearCount":3}})"));
    EXPECT_FALSE(mission(R"({"gogoPomuEndDate":"tomorrow"})"));
    EXPECT_FALSE(mission(R"({"gogoPomuInfo":{"gogoPomuType":2,"targetStageIdList":[{"id":1}]}})"));
    ASSERT_TRUE(mission("{}"));
    EXPECT_EQ(gogo->getSerialClearCount(), 7);
    // The end date survives updates that leave it out and the refused one that sent it as text.
    EXPECT_EQ(gogo->getGogoPomuEndDate(), nowMs + 1000);

    nowMs += 1000; // the end itself is past
    EXPECT_FALSE(gogo->isOpenMission());
    EXPECT_FALSE(gogo->isValidMission());
}

TEST_F(GogoPomuInfoTest, TheInfoReplyReplacesThePlayersButNotTheTargets)
{
    ASSERT_TRUE(mission(
        R"({"gogoPomuInfo":{"gogoPomuType":1,"serialClearCount":2,"targetStageIdList":[{"stageId":5}]}})"));
    rapidjson::Document reply;
    parse(reply, R"({"serialClearCount":3,"playerNum":8,"failedPlayerNum":1,
        "clearKeepingPlayerList":[{"playerId":"a","serialClearCount":4},{"playerId":"b"}]})");
    ASSERT_TRUE(gogo->setGogoPomuInfoFromJson(reply));
    // Player "b" has no clear count but is still listed.
    EXPECT_EQ(gogo->getClearKeepingPlayerDataList().size(), 2u);
    EXPECT_EQ(gogo->getClearKeepingPlayerDataList()[0]->getSerialClearCount(), 4);
    EXPECT_EQ(gogo->getSerialClearCount(), 3);
    // The count went from 2 to 3 without moving 2 here, because only a mission update shifts it.
    EXPECT_EQ(gogo->getBeforeSerialClearCount(), 0);
    EXPECT_TRUE(gogo->isTargetStage(5));

    parse(reply, R"({"serialClearCount":3,"playerNum":8})");
    // The reply lacks failedPlayerNum and is refused whole, so both players stay.
    EXPECT_FALSE(gogo->setGogoPomuInfoFromJson(reply));
    EXPECT_EQ(gogo->getClearKeepingPlayerDataList().size(), 2u);
    parse(reply, R"({"serialClearCount":0,"playerNum":0,"failedPlayerNum":0})");
    ASSERT_TRUE(gogo->setGogoPomuInfoFromJson(reply));
    // A valid reply without a player list empties the list, unlike a refused one.
    EXPECT_TRUE(gogo->getClearKeepingPlayerDataList().empty());
    EXPECT_FALSE(gogo->isEntry());

    rapidjson::Document master;
    parse(master,
          R"({"masterVersion":"1","masterData":{"MastGogoPomuReward":[{"gogoPomuType":1,"commodityId":7},
                                                                       {"gogoPomuType":1,"commodityId":8}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    // Two rows share type 1, and the first to arrive is the one returned.
    EXPECT_EQ(gogo->getGogoPomuRewardMastOne(1)->commodityId, 7);
    EXPECT_EQ(gogo->getGogoPomuRewardMastOne(2), nullptr);
}

} // namespace
