// The board game: my board state from the board-game reply, dice, the board's latter half, the lap ranking.

#include "DataTestBase.h"

#include "Data/SugorokuInfo.h"
#include "Master/EventSugorokuBoardMapMast.h"

#include "engine/testing/EngineTesting.h"

#include <string>

namespace {

using datatest::DataTestBase;

// Feeds inline JSON replies and master rows to the SugorokuInfo holder and checks what its getters
// then return. SetUp creates the game manager first and then takes the holder, whose pointer the
// tests share. Within a test the replies build on each other: a refused one must leave the
// previous state readable, and an accepted one must replace it.
class SugorokuInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        // Called for its effect, not its result: SugorokuInfo::getInstance() returns null while no
        // game manager exists.
        GameManager::getInstance();
        board = SugorokuInfo::getInstance();
    }

    // Returns the setter's own verdict. A syntax error is reported as a test failure, so in a
    // passing test false means that well-formed JSON was refused for its content.
    bool info(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return board->setSugorokuInfoFromJson(document);
    }

    SugorokuInfo* board = nullptr;
};

TEST_F(SugorokuInfoTest, TheBoardReplySetsTheStateAndReplacesTheLists)
{
    // Must exist before the reply is read, since the event is raised while it is applied. Three
    // item rows still give a count of one: the event is per reply, not per row.
    engine::testing::CustomEventCapture capture({"event_UpdateSugorokuItem"});
    ASSERT_TRUE(info(R"({"sugorokuExcecuteFlag":1,"boardMapId":2,"blockId":7,"sugorokuLap":3,"diceResult":4,
        "stopStageId":50,"stopStageStatus":1,"stageClearStreak":2,
        "sugorokuRewardList":[{"rewardType":1,"commodityId":511,"paramId":0,"amount":100}],
        "sugorokuItemList":[{"commodityId":7000,"amount":2},{"commodityId":7001,"amount":1},{"commodityId":7000,"amount":3}],
        "sugorokuFriendList":[{"playerId":"f","sugorokuLap":1,"currentBoardMapId":2,"currentBlockId":5}]})"));
    // A reference kept across the later replies and clearAllData(), so the checks below rely on
    // the holder updating this same object in place.
    const SugorokuData& data = board->getSugorokuData();
    EXPECT_EQ(data.getBlockId(), 7);
    EXPECT_EQ(data.getDiceResult(), 4);
    EXPECT_EQ(data.getIsPassingGoal(), -1); // absent: -1
    EXPECT_EQ(data.getBlockTypeResult(), -1);
    EXPECT_EQ(data.getRandomBlockTypeResult(), -1);
    EXPECT_EQ(data.getRandomBlockId(), 0); // absent: 0
    EXPECT_EQ(data.getStageClearStreak(), 2);
    EXPECT_TRUE(board->isBlockTypeStopStage());
    // Commodity 7000 comes in two rows, which add up to 2 + 3 = 5; the single 7001 is not counted
    // as a die.
    EXPECT_EQ(board->getDiceNum(), 5);
    EXPECT_EQ(data.getSugorokuItemData(7001)->getAmount(), 1);
    EXPECT_EQ(data.getSugorokuFriendData("f")->getCurrentBlockId(), 5);
    EXPECT_EQ(capture.count("event_UpdateSugorokuItem"), 1);

    // Missing position keys or a malformed list leave the state as it was.
    EXPECT_FALSE(info(R"({"boardMapId":1,"blockId":1,"sugorokuLap":1})"));
    // All the position keys are here but the item row has no amount. Block 7 must survive, so the
    // position may not be stored before the lists have proved readable.
    EXPECT_FALSE(info(R"({"sugorokuExcecuteFlag":0,"boardMapId":1,"blockId":1,"sugorokuLap":1,
                          "sugorokuItemList":[{"commodityId":7000}]})"));
    EXPECT_EQ(data.getBlockId(), 7);
    EXPECT_EQ(board->getDiceNum(), 5);

    // The next reply leaves nothing of the last; the stage-result rewards become the pending ones on demand.
    ASSERT_TRUE(info(R"({"sugorokuExcecuteFlag":0,"boardMapId":2,"blockId":8,"sugorokuLap":3})"));
    // The reply has no item list, which counts as an empty one: the five dice are gone, not
    // carried over.
    EXPECT_EQ(board->getDiceNum(), 0);
    EXPECT_EQ(data.getDiceResult(), -1);
    EXPECT_FALSE(board->isBlockTypeStopStage());
    EXPECT_TRUE(data.getSugorokuRewardList().empty());
    EXPECT_EQ(data.getSugorokuFriendData("f"), nullptr);
    // Result rewards are gathered apart from the pending list, which the last reply emptied, so
    // the copy leaves exactly one entry, of type 2.
    board->getSugorokuData().addSugorokuRewardData_result(2, 1, 0, 5);
    board->getSugorokuData().copyResultSugorokuRewardList();
    ASSERT_EQ(data.getSugorokuRewardList().size(), 1u);
    EXPECT_EQ(data.getSugorokuRewardList()[0]->getRewardType(), 2);

    board->clearAllData();
    EXPECT_EQ(data.getBlockId(), 0);
    EXPECT_EQ(data.getSugorokuRewardList().size(), 1u); // the lists stay
}

TEST_F(SugorokuInfoTest, TheLatterHalfIsTheFirstDelayedBoardInIdOrder)
{
    rapidjson::Document master;
    // The rows come as 3, 2, 1, so row order would meet board 3 with its five hours first. In id
    // order board 1 has no delay and board 2, a day late, is the answer.
    parse(master, R"({"masterVersion":"1","masterData":{"MastEventSugorokuBoardMap":[
        {"eventId":"ev","boardMapId":3,"openDelayDay":0,"openDelayHour":5},
        {"eventId":"ev","boardMapId":2,"openDelayDay":1,"openDelayHour":0},
        {"eventId":"ev","boardMapId":1,"openDelayDay":0,"openDelayHour":0},
        {"eventId":"flat","boardMapId":1}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    EXPECT_EQ(board->getLatterHalfSugorokuBoardMapMast("ev")->boardMapId, 2);
    const SugorokuInfo::EventSugorokuBoardMapList* rows = board->GetEventSugorokuBoardMapMast("ev");
    EXPECT_EQ((*rows)[0]->boardMapId, 1); // left in id order
    EXPECT_EQ((*rows)[2]->boardMapId, 3);
    // An event whose only board has no delay gives null, just like an event with no rows.
    EXPECT_EQ(board->getLatterHalfSugorokuBoardMapMast("flat"), nullptr);
    EXPECT_EQ(board->getLatterHalfSugorokuBoardMapMast("none"), nullptr);
    EXPECT_EQ(board->getSugorokuBoardMapMast("ev", 3)->openDelayHour, 5);
    EXPECT_EQ(board->getSugorokuBoardMapMast("ev", 4), nullptr);
}

TEST_F(SugorokuInfoTest, TheLapRankingIsReplacedByEachReply)
{
    rapidjson::Document reply;
    parse(reply, R"({"sugorokuPointRankingList":[{"playerId":"a","sugorokuLap":5,"rank":1},
                                                {"playerId":"b","sugorokuLap":3,"rank":2}]})");
    ASSERT_TRUE(board->setSugorokuPointRankingFromJson(reply));
    EXPECT_EQ(board->getSugorokuPointRankingData("b")->getSugorokuLap(), 3);
    // This row lacks sugorokuLap, so the reply is refused and the two rows of the first one stay.
    parse(reply, R"({"sugorokuPointRankingList":[{"playerId":"c","rank":1}]})");
    EXPECT_FALSE(board->setSugorokuPointRankingFromJson(reply));
    EXPECT_EQ(board->getSugorokuPointRankingDataList().size(), 2u);
    parse(reply, R"({"sugorokuPointRankingList":[{"playerId":"c","sugorokuLap":1,"rank":1}]})");
    ASSERT_TRUE(board->setSugorokuPointRankingFromJson(reply));
    EXPECT_EQ(board->getSugorokuPointRankingData("a"), nullptr);
    EXPECT_EQ(board->getSugorokuPointRankingDataList().size(), 1u);
}

TEST_F(SugorokuInfoTest, NoHolderWithoutAGameManager)
{
    // Undoes what SetUp made; the holder's getInstance() must then answer null and not create a
    // manager.
    GameManager::deleteGameManager();
    EXPECT_EQ(SugorokuInfo::getInstance(), nullptr);
}

} // namespace
