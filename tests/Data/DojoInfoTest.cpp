// The dojo: play status by the event's end and my progress on the normal map, ranks and rank-ups, the
// rankings of this and the previous season, and my records.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "App/GameData.h"
#include "App/PlayerData.h"
#include "Data/DojoInfo.h"
#include "Data/EventInfo.h"
#include "Master/EventDojoLevelRewardMast.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;
using datatest::DAY_MS;
using datatest::eventElement;
using datatest::eventList;

// Normal maps 1 and 2 (stages 11 to 13, 21 and 22); an event map 5; dojo ranks 0 to 2 and the top rank 99.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastMap":[{"mapId":1,"mapType":0},{"mapId":2,"mapType":0},{"mapId":5,"mapType":1}],
  "MastStage":[{"stageId":11,"mapId":1},{"stageId":12,"mapId":1},{"stageId":13,"mapId":1},
               {"stageId":21,"mapId":2},{"stageId":22,"mapId":2}],
  "MastEventDojoLevel":[{"dojoLevel":0,"dojoLevelName":"white","clearCount":3},{"dojoLevel":1,"clearCount":5},
                        {"dojoLevel":99,"clearCount":9}],
  "MastEventDojoLevelReward":[{"dojoLevel":1,"commodityId":511,"amount":10},{"dojoLevel":0,"commodityId":511,"amount":5},
                              {"dojoLevel":99,"commodityId":1}]
}})";

// Only the id, rank and level vary. The other numbers are fixed, so a test can check that a field
// such as the rainbow flag count comes back as 7. No friend status is written, which the ranking
// test relies on. The id is pasted in unescaped, so it must need no JSON escaping.
std::string rankingRow(const char* id, int rank, int level)
{
    return R"({"playerId":")" + std::string(id) +
           R"(","userName":"u","pictureId":1,"titleId":2,"totalLoginDays":3,"stageId":4,"stageFlagCount":5,)"
           R"("stageGreatFlagCount":6,"stageRainbowFlagCount":7,"rank":)" +
           std::to_string(rank) + R"(,"dojoLevel":)" + std::to_string(level) + "}";
}

// Each test starts with the season "dojo" running from a day before the test clock to a day after
// it, no dojo rank, and a player who has a record for stage 21 but none for 22, the last normal
// stage.
class DojoInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(master, MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        dojo = DojoInfo::getInstance();
        rapidjson::Document events;
        parse(events, eventList({eventElement("dojo", 1, 16, nowMs - DAY_MS, nowMs + DAY_MS)}));
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
        auto me = std::make_unique<PlayerData>();
        me->setPlayerStageData({21, 100, 1, 0});
        // Ownership moves to GameManager and leaves me empty, so tests reach the player through
        // getMyPlayerData().
        GameManager::getInstance()->setMyPlayerData(std::move(me));
    }

    // Returns the reader's own answer, so tests can pass replies that are valid JSON but lack
    // required keys and expect false. The document lives only for this call, so later checks also
    // depend on DojoInfo holding its own copies.
    bool info(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return dojo->setDojoInfoFromJson(document);
    }

    DojoInfo* dojo = nullptr;
};

TEST_F(DojoInfoTest, PlayableOnceTheLastNormalStageIsClearedWhileTheSeasonLasts)
{
    EXPECT_EQ(dojo->getDojoPlayStatus("dojo"), DojoInfo::PLAY_STATUS_CLOSED); // 22 not cleared yet
    // Without a rank the level follows the play status: -1 while closed, 0 once playable.
    EXPECT_EQ(dojo->getDojoLevel(), -1);
    GameManager::getInstance()->getMyPlayerData()->setPlayerStageData({22, 100, 2, 0});
    EXPECT_EQ(dojo->getDojoPlayStatus("dojo"), DojoInfo::PLAY_STATUS_PLAYABLE);
    // Without an id the season is found from the event list, which holds just this one.
    EXPECT_EQ(dojo->getDojoPlayStatus(), DojoInfo::PLAY_STATUS_PLAYABLE);
    EXPECT_EQ(dojo->getDojoLevel(), 0); // playable and no rank yet
    EXPECT_EQ(dojo->getDojoPlayStatus("other"), DojoInfo::PLAY_STATUS_NONE);
    EXPECT_EQ(dojo->getEndDate("dojo"), nowMs + DAY_MS);
    EXPECT_EQ(dojo->getEndDate("other"), 0);

    // A second before the end the map-based answer holds; under a second before it the season is closed.
    nowMs += DAY_MS - 1000;
    EXPECT_EQ(dojo->getDojoPlayStatus("dojo"), DojoInfo::PLAY_STATUS_PLAYABLE);
    // Now 999 ms remain, which is 0 whole seconds, so the season already counts as over.
    nowMs += 1;
    EXPECT_EQ(dojo->getDojoPlayStatus("dojo"), DojoInfo::PLAY_STATUS_CLOSED);
    EXPECT_EQ(dojo->getDojoPlayStatus(), DojoInfo::PLAY_STATUS_CLOSED);
    // The clock lands 999 ms before its starting value, still inside the season, so the checks
    // below depend on the map and the rank and not on the end date.
    nowMs -= DAY_MS;

    // On the event map the event stages' progress counts.
    GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::EVENT);
    // Stage 22 is still recorded as cleared here, so the closed answer comes from the map type
    // alone.
    EXPECT_EQ(dojo->getDojoPlayStatus("dojo"), DojoInfo::PLAY_STATUS_CLOSED);
    GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::NORMAL);

    // At the top rank the status is 3 whatever the map.
    GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
    // The fresh player has no stage records and would be closed by the map rule, so the result
    // shows that the top rank is tested ahead of progress.
    ASSERT_TRUE(info(R"({"dojoLevel":99})"));
    EXPECT_EQ(dojo->getDojoPlayStatus("dojo"), DojoInfo::PLAY_STATUS_MAX_RANK);
    EXPECT_TRUE(dojo->isMaxDojoRank());
    // The master has a reward row and a clearCount of 9 for rank 99, yet both queries answer as if
    // there were none, because nothing follows the top rank.
    EXPECT_EQ(dojo->getNextReward(99), nullptr);
    EXPECT_EQ(dojo->getNextLevelStepCount(99), 0);
}

TEST_F(DojoInfoTest, RanksRewardsAndRankUps)
{
    // The argument is matched with a row's own dojoLevel: 1 finds the amount 10, while 2 has no
    // row and gives null.
    EXPECT_EQ(dojo->getNextReward(1)->amount, 10);
    EXPECT_EQ(dojo->getNextReward(2), nullptr);
    EXPECT_EQ(dojo->getNextLevelStepCount(0), 3);
    EXPECT_EQ(dojo->getNextLevelStepCount(7), 0);
    std::vector<int> levels;
    // The master lists the rows as 1, 0, 99, so the expected order shows that the list is sorted
    // by rank.
    for (const EventDojoLevelRewardMast* row : dojo->getDojoRewardMastList())
        levels.push_back(row->dojoLevel);
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 99}));

    dojo->setDojoLevel(0);
    EXPECT_FALSE(dojo->isRankUp()); // a new player's first rank
    dojo->setDojoLevel(1);
    EXPECT_TRUE(dojo->isRankUp());
    // The reply repeats rank 1, already held, so the rank-up set by the step from 0 to 1 no longer
    // shows.
    ASSERT_TRUE(info(R"({"dojoLevel":1,"dojoLevelStepCount":2})"));
    EXPECT_FALSE(dojo->isRankUp());
    EXPECT_EQ(dojo->getDojoLevelStepCount(), 2);
    EXPECT_EQ(dojo->getIsOutOfTerm(), 1); // absent: 1
    dojo->setDojoRankUpReward(511, 10, 3);
    EXPECT_EQ(dojo->getDojoRankUpReward().getParamId(), 3);
    dojo->setDojoSeasonFinishResult(true, "dojo", 2, "me", 4, 0, 1, 12);
    // Must come before the empty reply below, which wipes the result. The second argument is the
    // amount.
    dojo->setDojoSeasonFinishResultReward(1, 2, 3);
    EXPECT_EQ(dojo->getDojoSeasonFinishResult().reward.getAmount(), 2);
    ASSERT_TRUE(info("{}")); // the dojo reply clears the season result
    EXPECT_FALSE(dojo->getDojoSeasonFinishResult().flag);
    // A missing dojoLevel is stored as -1, no rank; the earlier 1 isn't kept.
    EXPECT_EQ(dojo->getDojoLevelValue(), -1);
}

TEST_F(DojoInfoTest, RankingsAreKeptInRankOrderAndReplacedByEachReply)
{
    // The rows arrive with ranks 3, 1, 2, so the order a, b, c can only come from sorting. Player
    // "p" is only in the previous season's list, which lets the lookups below show that the two
    // seasons are kept apart.
    ASSERT_TRUE(info(R"({"dojoLevel":3,"dojoLevelRankingList":[)" + rankingRow("c", 3, 1) + "," +
                     rankingRow("a", 1, 5) + "," + rankingRow("b", 2, 4) +
                     R"(],"preDojoLevelRankingList":[)" + rankingRow("p", 1, 9) + R"(],"dojoLevelRecordList":[
        {"eventId":"d1","dojoLevel":2,"userName":"me","pictureId":1,"titleId":0,"recordDate":100},
        {"eventId":"d2","dojoLevel":5,"userName":"me","pictureId":1,"titleId":0,"recordDate":50},
        {"eventId":"d3","dojoLevel":3,"userName":"me","pictureId":1,"titleId":0,"recordDate":200}]})"));
    std::vector<std::string> order;
    for (const auto& entry : dojo->getDojoRankingList())
        order.push_back(entry->getPlayerId());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dojo->getDojoPlayer("a")->getStageRainbowFlagCount(), 7);
    EXPECT_EQ(dojo->getDojoPlayer("a")->getFriendStatus(), -1);
    EXPECT_EQ(dojo->getPreDojoRankingData("p")->getDojoLevel(), 9);
    EXPECT_NE(dojo->getPreDojoPlayer("p"), nullptr);
    EXPECT_EQ(dojo->getPreDojoPlayer("a"), nullptr);

    // An entry of a listed player is updated in place, without sorting again.
    dojo->addDojoRankingData("a", 9, 1);
    // Rank 9 is now behind b's 2 and c's 3, so a new sort would have moved "a" to the back.
    EXPECT_EQ(dojo->getDojoRankingList().front()->getPlayerId(), "a");
    EXPECT_EQ(dojo->getDojoRankingData("a")->getRank(), 9);

    // The record queries find the best and the newest, and the list stays in reply order.
    EXPECT_EQ(dojo->getBestDojoRecordData()->getEventId(), "d2");
    // The newest is chosen by recordDate: d3 has 200. The best is chosen by dojoLevel, so d2 wins
    // with 5 although its date, 50, is the oldest.
    EXPECT_EQ(dojo->getPreDojoRecordData()->getEventId(), "d3");
    std::vector<std::string> records;
    for (const auto& record : dojo->getDojoRecordList())
        records.push_back(record->getEventId());
    EXPECT_EQ(records, (std::vector<std::string>{"d1", "d2", "d3"}));

    // A malformed reply changes nothing; the next reply leaves nothing of the last.
    EXPECT_FALSE(info(R"({"dojoLevel":4,"dojoLevelRankingList":[{"playerId":"x","rank":1,"dojoLevel":1}]})"));
    EXPECT_FALSE(info(R"({"dojoLevel":4,"dojoLevelRecordList":[{"eventId":"d9"}]})"));
    // Both rejected replies carried a valid dojoLevel of 4, so the level must not be stored until
    // the whole reply has been checked.
    EXPECT_EQ(dojo->getDojoLevelValue(), 3);
    EXPECT_EQ(dojo->getDojoRankingList().size(), 3u);
    // The reply leaves out the previous ranking and the records. Missing lists empty the stored
    // ones, and the record queries then return null.
    ASSERT_TRUE(info(R"({"dojoLevel":4,"dojoLevelRankingList":[)" + rankingRow("z", 1, 4) + "]}"));
    EXPECT_EQ(dojo->getDojoRankingList().size(), 1u);
    EXPECT_EQ(dojo->getDojoPlayer("a"), nullptr);
    EXPECT_TRUE(dojo->getPreDojoRankingList().empty());
    EXPECT_TRUE(dojo->getDojoRecordList().empty());
    EXPECT_EQ(dojo->getPreDojoRecordData(), nullptr);
    EXPECT_EQ(dojo->getBestDojoRecordData(), nullptr);
}

} // namespace
