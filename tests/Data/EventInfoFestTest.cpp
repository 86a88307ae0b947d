// The festival: its running term and status, rank sets, the balloon bonus, and the ranking replies.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "Data/EventInfo.h"
#include "Master/EventFesDetailMast.h"
#include "Master/EventFesRankingRewardMast.h"

#include "engine/testing/EngineTesting.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using datatest::DataTestBase;
using datatest::eventElement;
using datatest::eventList;

// Terms start at 1,000,000 and 2,000,000 ms; the festival ends at 9,000,000 ms.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastEventFesDetail":[{"eventId":"fes","fesTermId":1,"startDate":1000000,"stageId":5},
                        {"eventId":"fes","fesTermId":2,"startDate":2000000,"stageId":6}],
  "MastEventFesBoostPomu":[{"eventId":"fes","boostId":1,"pomuId":101},{"eventId":"fes","boostId":2,"pomuId":102}],
  "MastEventFesRankingReward":[
    {"eventId":"fes","fesTermId":1,"rewardType":1,"rankDispOrder":1,"rewardDispOrder":2,"commodityId":10},
    {"eventId":"fes","fesTermId":1,"rewardType":1,"rankDispOrder":1,"rewardDispOrder":1,"commodityId":11},
    {"eventId":"fes","fesTermId":1,"rewardType":1,"rankDispOrder":2,"rewardDispOrder":1,"commodityId":12},
    {"eventId":"fes","fesTermId":1,"rewardType":2,"rankDispOrder":1,"rewardDispOrder":1,"commodityId":13}]
}})";

// Each test starts with the festival "fes" in the event list and "me" as the player's own id.
// Tests then choose a term by moving nowMs, since the terms' bounds come from the master and the
// event's end.
class EventInfoFestTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(master, MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        events = EventInfo::getInstance();
        // The id decides which ranking entry getMyFestRankingData() returns.
        GameManager::getInstance()->setMyPlayerId("me");
        festivalEndingAt(9'000'000);
    }

    // Replaces the whole event list, so a test can call it again to move the end. The event starts
    // at 0, well before term 1, and the extra key sets the flag read by
    // isFestRankingRewardNoticeFlag(). A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void festivalEndingAt(int64_t end)
    {
        rapidjson::Document document;
        parse(document,
              eventList({eventElement("fes", 1, 11, 0, end, R"(,"fesRankingRewardNoticeFlag":1)")}));
        ASSERT_TRUE(events->setEventListFromJson(document));
    }

    // Takes the reader as a member pointer, so the full ranking, point ranking and stage result
    // replies share one path. The reader's answer is returned unchecked because some tests expect
    // it to refuse the reply.
    bool apply(bool (EventInfo::*reader)(const rapidjson::Value&), const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        // The parentheses are required: a call binds tighter than ->*.
        return (events->*reader)(document);
    }

    // Gives every key the player list needs but no friend status, which then reads as -1. The id
    // list holds objects, and 9 is the value expected from it.
    static std::string player(const char* id)
    {
        return R"({"playerId":")" + std::string(id) +
               R"(","userName":"n","pictureId":1,"titleId":2,"totalLoginDays":3,"stageId":4,"stageFlagCount":5,)"
               R"("stageGreatFlagCount":6,"stageRainbowFlagCount":7,"myPomuIdList":[{"pomuId":9}]})";
    }

    EventInfo* events = nullptr;
};

TEST_F(EventInfoFestTest, TheRunningTermAndStatusAtEachBound)
{
    // A termId of 4 with a termEnd of 0 means that no term is running, both before the first term
    // and after the last.
    struct Case
    {
        int64_t now;
        int status;
        int termId;
        int64_t termEnd;
    };
    // A term ends where the next one starts, and the last ends with the event. Time left is
    // counted in whole seconds: at 7,199,000 it is 1,801,000 ms, or 1801 s, one more than the 1800
    // s of aggregation. Term 1 lasts only 1000 s, so it is aggregating from its first moment.
    const Case cases[] = {
        {999'999, 4, 4, 0},           // before the first term
        {1'000'000, 3, 1, 2'000'000}, // 1000 s left of 30 minutes' aggregation: aggregating
        {2'000'000, 3, 1, 2'000'000}, // a boundary belongs to the earlier term
        {2'000'001, 1, 2, 9'000'000}, {7'199'000, 1, 2, 9'000'000}, // 1801 s left
        {7'200'000, 3, 2, 9'000'000},                               // 1800 s left
        {8'999'000, 3, 2, 9'000'000},                               // 1 s left
        {8'999'001, 4, 4, 0},                                       // under a second left: ended
        {9'000'001, 4, 4, 0},
    };
    for (const Case& c : cases) {
        nowMs = c.now;
        EXPECT_EQ(events->getFestStatus("fes"), c.status) << c.now;
        EXPECT_EQ(events->getFestTermId("fes"), c.termId) << c.now;
        EXPECT_EQ(events->getCurrentTermEndDate("fes"), c.termEnd) << c.now;
    }
    // Back to a moment whose status was 1 in the table, so the change to 2 comes only from the
    // result added for term 2.
    nowMs = 7'199'000;
    events->addFestData(2, 0, 10);
    EXPECT_EQ(events->getFestStatus("fes"), 2); // entered
    EXPECT_EQ(events->getCurrentFestDetailMast("fes")->stageId, 6);
    EXPECT_EQ(events->getFestStatus("other"), 0);
    // Term 0 stands for no particular term and gives the event's first row, while a term without a
    // row, such as 3, gives null.
    EXPECT_EQ(events->getFestDetailMast("fes", 0)->fesTermId, 1);
    EXPECT_EQ(events->getFestDetailMast("fes", 2)->fesTermId, 2);
    EXPECT_EQ(events->getFestDetailMast("fes", 3), nullptr);
    EXPECT_EQ(events->getFestDetailMast("other", 1), nullptr);
}

TEST_F(EventInfoFestTest, AfterTheLastTermTheThirdResultIsCurrent)
{
    // With 999 ms left, no whole second remains, so the festival is over without moving the clock.
    festivalEndingAt(nowMs + 999);
    // The arguments are the term, the fix flag and my rank. Term 3 is added before term 1 so that
    // the next check can tell term order from insertion order.
    events->addFestData(3, 1, 7);
    events->addFestData(1, 1, 9);
    EXPECT_EQ(events->getFestDataList()[0]->getFesTermId(), 1); // kept in term order
    EXPECT_EQ(events->getFestStatus("fes"), 4);
    EXPECT_EQ(events->getFestTermId("fes"), 4);
    ASSERT_NE(events->getCurrentFestData("fes"), nullptr);
    // The term id is 4, for which no result exists; the one from term 3 is returned, with rank 7
    // and not term 1's 9.
    EXPECT_EQ(events->getCurrentFestData("fes")->getMyRank(), 7);
    // No event has this id, so holding results is enough for the answer and the id doesn't decide
    // it.
    EXPECT_TRUE(events->isFestEntry("anything"));
    EXPECT_TRUE(events->isFestRankingRewardNoticeFlag("fes"));
}

TEST_F(EventInfoFestTest, RankSetsAndBands)
{
    // Pairs of place and set, taken at both edges of each band. Places 1 to 3 are sets of their
    // own, then 4 to 10, 11 to 25, 26 to 50 and 51 to 99 follow; anything outside gives 0.
    const std::pair<int, int> festival[] = {{1, 1},  {3, 3},  {4, 4},  {10, 4}, {11, 5},  {25, 5},
                                            {26, 6}, {50, 6}, {51, 7}, {99, 7}, {100, 0}, {0, 0}};
    for (const auto& [place, set] : festival)
        EXPECT_EQ(EventInfo::getFestRankToSet(place), set) << place;
    // The point ranking has narrower bands and stops at place 20, so its set numbers must not be
    // mixed with the festival's: place 9 is set 5 here but set 4 above.
    const std::pair<int, int> points[] = {{3, 3}, {4, 4}, {8, 4}, {9, 5}, {20, 5}, {21, 0}};
    for (const auto& [place, set] : points)
        EXPECT_EQ(EventInfo::getFestPointRankToSet(place), set) << place;
    // A set of a single place has 0 as its upper bound, not the place again.
    EXPECT_EQ(EventInfo::getFestRankSet(2), std::make_pair(2, 0));
    EXPECT_EQ(EventInfo::getFestRankSet(5), std::make_pair(11, 25));
    // Set numbers can't be passed freely between the two functions: place 51 gives set 7 above,
    // while the bounds 51 to 99 are asked for here as set 8.
    EXPECT_EQ(EventInfo::getFestRankSet(8), std::make_pair(51, 99));
    EXPECT_EQ(EventInfo::getFestRankSet(0), std::make_pair(0, 0));
    EXPECT_EQ(EventInfo::getFestPointRankSet(5), std::make_pair(9, 20));
    EXPECT_EQ(EventInfo::getFestPointRankSet(6), std::make_pair(0, 0));
    // Takes a place, not a set number, and returns the bounds of the band around it.
    EXPECT_EQ(EventInfo::getFestRankRange(30), std::make_pair(26, 50));
    EXPECT_EQ(EventInfo::getFestRankRange(100), std::make_pair(0, 0));
    EXPECT_EQ(EventInfo::getFestRankRange(0), std::make_pair(0, 0));
}

TEST_F(EventInfoFestTest, BalloonBonusSteps)
{
    struct Case
    {
        int point;
        int percent;
        int step;
        int partTime;
    };
    // The steps last 720, 600, 480, 360 and 240 points, so they end at 720, 1320, 1800, 2160 and
    // 2400. An end belongs to the step it closes: 1320 is still step 2, with 1320 - 720 = 600
    // points used, and 1321 opens step 3 with 1.
    const Case cases[] = {{0, 0, 0, 0},    {720, 1, 1, 720},  {721, 3, 2, 1},     {1320, 3, 2, 600},
                          {1321, 6, 3, 1}, {1800, 6, 3, 480}, {2160, 10, 4, 360}, {2400, 15, 5, 240}};
    for (const Case& c : cases) {
        EXPECT_EQ(EventInfo::getFestScoreBonusPercent(c.point), c.percent) << c.point;
        EXPECT_EQ(EventInfo::getFestScoreBonusIndex(c.point), c.step) << c.point;
        EXPECT_EQ(EventInfo::getScoreupBonusPartTime(c.point), c.partTime) << c.point;
    }
    EXPECT_EQ(EventInfo::getScoreupBonusPartMaxTime(1), 720);
    EXPECT_EQ(EventInfo::getScoreupBonusPartMaxTime(5), 240);
    EXPECT_EQ(EventInfo::getScoreupBonusPartMaxTime(6), 0);

    rapidjson::Document reply;
    parse(reply, R"({"scoreBonusPoint":721,"scoreBonusPointCheckDate":55,"balloonBonusCount":2})");
    events->updateFestScoreBalloonBonus(reply);
    EXPECT_EQ(events->getFestScoreBonusPercent(), 3);
    EXPECT_EQ(events->getBalloonBonusCount(), 2);
    parse(reply, "{}");
    // The empty reply still fills the points to the maximum and takes the clock as the check date,
    // while the balloon count stays at 2. The plain update below treats the same reply as a reset.
    events->updateFestScoreBalloonBonusMax(reply);
    EXPECT_EQ(events->getFestScoreBonusPoint(), EventInfo::MAX_SCORE_BONUS_POINT);
    EXPECT_EQ(events->getFestScoreBonusCheckDate(), nowMs);
    EXPECT_EQ(events->getBalloonBonusCount(), 2);
    // A stage start without the keys resets the bonus.
    events->updateFestScoreBalloonBonus(reply);
    EXPECT_FALSE(events->isScoreBonusPoint());
    EXPECT_EQ(events->getBalloonBonusCount(), 0);
}

TEST_F(EventInfoFestTest, TheRankingReplyRebuildsResultsRankingsAndPlayers)
{
    // The capture has to exist before the reply is applied in order to count its events.
    engine::testing::CustomEventCapture capture({"event_UpdateFestRanking", "event_UpdateFestPointRanking"});
    // The terms and the point ranking are listed out of order, one reward appears twice, and term
    // 1 has no lists, so sorting, merging and optional keys are all covered by one reply.
    const std::string first =
        R"({"scoreBonusPoint":100,"fesDataList":[
              {"fesTermId":2,"fixFlag":0,"myRank":5,
               "fesRankingList":[{"playerId":"a","rank":1,"score":900},{"playerId":"me","rank":5,"score":10,"status":2}],
               "fesGetRewardList":[{"rewardType":1,"commodityId":7,"paramId":0,"amount":1},
                                   {"rewardType":1,"commodityId":7,"paramId":0,"amount":1}]},
              {"fesTermId":1,"fixFlag":1,"myRank":9}],
            "fesPointRankingDataList":[{"fesPointRankingList":[{"playerId":"b","rank":3,"fesPoint":30},
                                                               {"playerId":"a","rank":1,"fesPoint":90}],
                                        "fesPointRankingGetRewardList":[{"commodityId":8,"paramId":0,"amount":2}]}],
            "fesPlayerList":[)" +
        player("a") + "," + player("me") + "]}";
    ASSERT_TRUE(apply(&EventInfo::updateFestRankingFromJson, first));
    // One event for the whole reply, although it carries two terms.
    EXPECT_EQ(capture.count("event_UpdateFestRanking"), 1);
    ASSERT_EQ(events->getFestDataList().size(), 2u);
    EXPECT_EQ(events->getFestDataList()[0]->getFesTermId(), 1);
    // Points into the stored results. The second reply below drops term 2, so the pointer is read
    // only before that.
    const FestData* term = events->getFestData(2);
    EXPECT_EQ(term->getFestRankingDataList().size(), 2u);
    EXPECT_EQ(term->getFestGetRewardDataList().size(), 1u); // the same reward twice is kept once
    EXPECT_TRUE(term->isRewardType(1));
    EXPECT_FALSE(term->isRewardType(2));
    // The first millisecond of term 2. My entry is looked up in the running term, and only term 2
    // has a ranking list.
    nowMs = 2'000'001;
    ASSERT_NE(events->getMyFestRankingData("fes"), nullptr);
    EXPECT_EQ(events->getMyFestRankingData("fes")->getStatus(), 2);
    EXPECT_EQ(events->getFestPointRankingDataList()[0]->getPlayerId(), "a"); // in rank order
    EXPECT_EQ(events->getFestPointRankingGetRewardList().size(), 1u);
    EXPECT_EQ(events->getFestPlayer("a")->getMyPomuIdList(), std::vector<int>{9});
    EXPECT_EQ(events->getFestPlayer("a")->getFriendStatus(), -1);
    EXPECT_EQ(events->getFestScoreBonusPoint(), 100);

    // A malformed reply leaves everything as it was.
    for (const std::string& bad :
         {std::string(R"({"fesDataList":[{"fesTermId":1}]})"),
          std::string(
              R"({"fesDataList":[{"fesTermId":1,"fixFlag":0,"myRank":1,"fesRankingList":[{"rank":1}]}]})"),
          std::string(R"({"fesPointRankingDataList":[{"fesPointRankingList":[{"playerId":"x","rank":1}]}]})"),
          std::string(R"({"fesPlayerList":[{"playerId":"x"}]})")}) {
        // The faults sit at different depths: a term, a ranking entry, a point entry and a player.
        // Two of these replies have no fesDataList, so clearing the results before checking the
        // rest would lose both terms.
        EXPECT_FALSE(apply(&EventInfo::updateFestRankingFromJson, bad)) << bad;
        EXPECT_EQ(events->getFestDataList().size(), 2u);
        EXPECT_NE(events->getFestPlayer("a"), nullptr);
    }
    // Refused replies send no event, so the count stays at 1.
    EXPECT_EQ(capture.count("event_UpdateFestRanking"), 1);

    // A second reply leaves nothing of the first.
    ASSERT_TRUE(apply(&EventInfo::updateFestRankingFromJson,
                      R"({"fesDataList":[{"fesTermId":3,"fixFlag":1,"myRank":2}],"fesPlayerList":[)" +
                          player("z") + "]}"));
    ASSERT_EQ(events->getFestDataList().size(), 1u);
    EXPECT_EQ(events->getFestData(2), nullptr);
    EXPECT_EQ(events->getFestPlayer("a"), nullptr);
    EXPECT_NE(events->getFestPlayer("z"), nullptr);
    // The second reply has no point ranking and no bonus points, and missing keys clear the old
    // values: the lists become empty and the points go from 100 to 0.
    EXPECT_TRUE(events->getFestPointRankingDataList().empty());
    EXPECT_TRUE(events->getFestPointRankingGetRewardList().empty());
    EXPECT_EQ(events->getFestScoreBonusPoint(), 0);
}

TEST_F(EventInfoFestTest, PointRankingAndStageResult)
{
    engine::testing::CustomEventCapture capture({"event_UpdateFestPointRanking"});
    events->clearFestPointRankingData();
    // Here the list is at the top level of the reply, not inside fesPointRankingDataList as in the
    // full ranking reply.
    ASSERT_TRUE(apply(
        &EventInfo::updateFestPointRankingFromJson,
        R"({"fesPointRankingList":[{"playerId":"c","rank":4,"fesPoint":1},{"playerId":"d","rank":2,"fesPoint":9}]})"));
    EXPECT_EQ(capture.count("event_UpdateFestPointRanking"), 1);
    EXPECT_EQ(events->getFestPointRankingDataList()[0]->getPlayerId(), "d");
    // An update of a listed player changes the entry without sorting again.
    events->addFestPointRankingData("d", 9, 1);
    // With rank 9 against c's 4, "d" would be second after a sort.
    EXPECT_EQ(events->getFestPointRankingDataList()[0]->getPlayerId(), "d");
    EXPECT_EQ(events->getFestPointRankingData("d")->getRank(), 9);

    events->addFestData(1, 1, 50);
    ASSERT_TRUE(apply(
        &EventInfo::updateFestResultFromJson,
        R"({"preRank":50,"nowRank":20,"fesTermId":1,"fesRankingList":[{"playerId":"me","rank":20,"score":5}]})"));
    // A smaller number is a better place, so going from 50 to 20 is a rank-up.
    EXPECT_TRUE(events->isFestRankUp());
    EXPECT_EQ(events->getFestPreRank(), 50);
    EXPECT_EQ(events->getFestData(1)->getMyRank(), 20);
    // The result reply has no fixFlag, so the stored 1 stays while the rank is replaced.
    EXPECT_EQ(events->getFestData(1)->getFixFlag(), 1);
    ASSERT_TRUE(apply(&EventInfo::updateFestResultFromJson, R"({"nowRank":3})")); // term 1 when absent
    // Going from 20 to 3 is an improvement on the stored rank, but only the reply's own preRank is
    // compared.
    EXPECT_FALSE(events->isFestRankUp());                                         // no previous rank
    EXPECT_TRUE(events->getFestData(1)->getFestRankingDataList().empty());
    ASSERT_TRUE(apply(&EventInfo::updateFestResultFromJson, R"({"fesTermId":2,"nowRank":8})"));
    // Term 2 had no result yet, so the reply creates one with the fix flag at 0.
    EXPECT_EQ(events->getFestData(2)->getFixFlag(), 0);
}

TEST_F(EventInfoFestTest, BoostsAndRewardRows)
{
    nowMs = 5'000'000;
    EXPECT_EQ(events->getFestPomuBoost(2, false), 102);
    EXPECT_EQ(events->getFestPomuBoost(3, false), 0);
    // Just past the end. The boost is now 0 unless the second argument is true, which gives the
    // master's value even when the festival is over.
    nowMs = 9'000'001;
    EXPECT_EQ(events->getFestPomuBoost(1, false), 0);
    EXPECT_EQ(events->getFestPomuBoost(1, true), 101);

    std::vector<int> commodities;
    // Rows 10 and 11 match on all three numbers; 12 has another rankDispOrder and 13 another
    // rewardType. Row 10 has rewardDispOrder 2 and row 11 has 1, so sorting by that column would
    // swap them.
    for (const EventFesRankingRewardMast* row : events->getFestRankingRewardList("fes", 1, 1, 1))
        commodities.push_back(row->commodityId);
    EXPECT_EQ(commodities, (std::vector<int>{10, 11})); // master order
    ASSERT_EQ(events->getFestRankLucky("fes", 1).size(), 1u);
    // Row 13 is the only one with rewardType 2, the type this query picks. Both its term and its
    // rankDispOrder are 1, so asking for 2 finds nothing.
    EXPECT_EQ(events->getFestRankLucky("fes", 1)[0]->commodityId, 13);
    EXPECT_TRUE(events->getFestRankLucky("fes", 2).empty());
}

} // namespace
