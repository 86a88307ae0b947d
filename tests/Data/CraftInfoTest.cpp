// The craft event: play status and aggregation after the end, crafts the materials allow, what a level needs,
// the help boost step, and the craft replies.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "Data/CraftInfo.h"
#include "Data/EventInfo.h"
#include "Master/EventCraftRankingRewardMast.h"

#include "engine/testing/EngineTesting.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;
using datatest::DAY_MS;
using datatest::eventElement;
using datatest::eventList;
using datatest::HOUR_MS;

// Level 1 of "craft" needs 2, 2 and 1 of materials 1 to 3; level 2 needs none of material 3. The event
// without a running craft uses "ev000".
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastEventCraftCondition":[
    {"eventId":"craft","deliverablesLv":1,"craftItemId":1,"gimmickId":701,"amount":2},
    {"eventId":"craft","deliverablesLv":1,"craftItemId":2,"gimmickId":702,"amount":2},
    {"eventId":"craft","deliverablesLv":1,"craftItemId":3,"gimmickId":703,"amount":1},
    {"eventId":"craft","deliverablesLv":2,"craftItemId":1,"gimmickId":711,"amount":1},
    {"eventId":"craft","deliverablesLv":2,"craftItemId":2,"gimmickId":712,"amount":1},
    {"eventId":"ev000","deliverablesLv":0,"craftItemId":1,"gimmickId":900,"amount":1}],
  "MastEventCraftDeliverables":[{"eventId":"craft","deliverablesLv":1,"deliverablesName":"cake","craftCount":10},
                                {"eventId":"craft","deliverablesLv":2,"deliverablesName":"pie","craftCount":20}],
  "MastEventCraftRankingReward":[{"eventId":"craft","craftItemId":1,"rankDispOrder":1,"commodityId":5},
                                 {"eventId":"craft","craftItemId":2,"rankDispOrder":1,"commodityId":6},
                                 {"eventId":"craft","craftItemId":1,"rankDispOrder":1,"commodityId":7}]
}})";

// Runs the craft holder against a small master, an event list built around a chosen end time, and
// replies given as JSON text. The play status depends on the event list, the clock and the team id
// from the replies together, so tests set the event first and then move nowMs or send a reply.
class CraftInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(master, MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        craft = CraftInfo::getInstance();
    }

    // Replaces the event list with the single event "craft", which began ten days before `end`. An
    // aggregateTime of 0 stands for the default length.
    void craftEvent(int64_t end, int aggregateTime)
    {
        rapidjson::Document events;
        parse(events, eventList({eventElement("craft", 1, 18, end - 10 * DAY_MS, end,
                                              ",\"aggregateTime\":" + std::to_string(aggregateTime))}));
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
    }

    // Parses on its own and returns the reader's verdict, so a test can expect a refusal. Bad
    // syntax in the test's own JSON is reported as a failure with the text.
    bool reply(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return craft->setCraftInfoFromJson(document);
    }

    CraftInfo* craft = nullptr;
};

TEST_F(CraftInfoTest, PlayStatusAndAggregationAroundTheEnd)
{
    // Asked before any event list is set, so no craft event is found.
    EXPECT_EQ(craft->getCraftPlayStatus(), CraftInfo::PLAY_STATUS_NONE);
    EXPECT_EQ(craft->getEndDate(), 0);
    EXPECT_EQ(craft->getGimmickIdFromSlotPos(0), 900); // no craft runs: the rows of "ev000"
    EXPECT_EQ(craft->getGimmickIdFromSlotPos(1), -1);
    const int64_t end = nowMs + 500;
    craftEvent(end, 0);
    EXPECT_EQ(craft->getCraftPlayStatus(), CraftInfo::PLAY_STATUS_AGGREGATE); // half a second before the end
    // The event carries 0, which falls back to 30 minutes; further down 45 is taken as given.
    EXPECT_EQ(craft->getCraftAggregateTime(), 30);
    EXPECT_TRUE(craft->isAggregateTime());
    // The time since the end is cut to whole seconds: 1,800,999 ms is 1800 seconds, exactly 30
    // minutes and still inside. One millisecond more makes 1801 and is outside.
    nowMs = end + 30 * 60'000 + 999; // 1800 whole seconds after the end
    EXPECT_TRUE(craft->isAggregateTime());
    nowMs = end + 30 * 60'000 + 1000;
    EXPECT_FALSE(craft->isAggregateTime());
    // The two answers part here: the status stays at aggregation for a day after the end, while
    // isAggregateTime holds only for the event's own minutes.
    nowMs = end + 23 * HOUR_MS;
    EXPECT_EQ(craft->getCraftPlayStatus(), CraftInfo::PLAY_STATUS_AGGREGATE);
    EXPECT_FALSE(craft->isAggregateTime());
    nowMs = end + DAY_MS + 1; // the extra day is over
    EXPECT_EQ(craft->getCraftPlayStatus(), CraftInfo::PLAY_STATUS_NONE);

    // The clock goes back to two seconds before the end, so the event runs again. With no team id
    // received yet the status is NO_TEAM, and the reply with team 4 turns it to TEAM.
    nowMs = end - 2000;
    EXPECT_EQ(craft->getCraftPlayStatus(), CraftInfo::PLAY_STATUS_NO_TEAM);
    ASSERT_TRUE(reply(R"({"teamId":4,"deliverablesLevel":1})"));
    EXPECT_EQ(craft->getCraftPlayStatus(), CraftInfo::PLAY_STATUS_TEAM);
    EXPECT_EQ(craft->getEndDate(), end);
    craftEvent(end, 45);
    EXPECT_EQ(craft->getCraftAggregateTime(), 45);
}

TEST_F(CraftInfoTest, CraftsTheMaterialsAllowAndWhatALevelNeeds)
{
    craftEvent(nowMs + DAY_MS, 0);
    ASSERT_TRUE(reply(R"({"deliverablesLevel":1,"playerCraftItemList":[{"craftItemId":1,"amount":10},
        {"craftItemId":2,"amount":7},{"craftItemId":3,"amount":3}]})"));
    // The scarcest material decides: 10/2 is 5, 7/2 rounds down to 3 and 3/1 is 3, so three
    // crafts.
    EXPECT_EQ(craft->getPossibleCraftCnt("craft", 1), 3);
    EXPECT_EQ(craft->getPossibleCraftCnt("craft", 2), 0); // a need of 0 allows nothing
    // The stock becomes 1000, 1000 and 500, enough for 500 crafts of level 1, but the answer is
    // capped at 99.
    craft->addPlayerCraftItemAmount(1, 990);
    craft->addPlayerCraftItemAmount(2, 993);
    craft->addPlayerCraftItemAmount(3, 497);
    EXPECT_EQ(craft->getPossibleCraftCnt("craft", 1), 99);

    // Created after the adds above, so it counts only the two calls that follow, of which one
    // sends the event.
    engine::testing::CustomEventCapture capture({"event_UpdatePlayerCraftItem"});
    // The new amount is returned: 500 less 1.
    EXPECT_EQ(craft->addPlayerCraftItemAmount(3, -1), 499);
    EXPECT_EQ(craft->addPlayerCraftItemAmount(9, 5), 0); // not held: nothing, no event
    EXPECT_EQ(capture.count("event_UpdatePlayerCraftItem"), 1);
    // Indexes start at 0 in the order of the held list, so index 2 is material 3. An index off
    // either end gives the amount 0.
    EXPECT_EQ(craft->getPlayerCraftItemIdByIndex(2), 3);
    EXPECT_EQ(craft->getPlayerCraftItemAmountByIndex(3), 0);
    EXPECT_EQ(craft->getPlayerCraftItemAmountByIndex(-1), 0);

    // The slot's material puts its gimmick on the board at the team's level.
    EXPECT_EQ(craft->getGimmickIdFromSlotPos(2), 703);
    EXPECT_EQ(craft->getGimmickIdFromSlotPos(5), 701); // any other slot is material 1
    // Without an argument the stored slot is used: slot 1 means material 2, whose level 1 row
    // names gimmick 702.
    craft->setGimmickSlotPos(1);
    EXPECT_EQ(craft->getGimmickIdFromSlotPos(), 702);

    EXPECT_EQ(craft->getNeedCraftCntForLevelUp("craft", 1), 10);
    // A level or an event without a row needs 0 crafts.
    EXPECT_EQ(craft->getNeedCraftCntForLevelUp("craft", 6), 0);
    EXPECT_EQ(craft->getNeedCraftCntForLevelUp("craft", 3), 0);
    EXPECT_EQ(craft->getNeedCraftCntForLevelUp("none", 1), 0);
    ASSERT_TRUE(reply(R"({"craftDeliverablesList":[{"deliverablesLv":1,"craftCount":4}]})"));
    EXPECT_EQ(craft->getNeedCraftCntForLevelUp("craft", 1), 4); // the team's list wins
    EXPECT_EQ(craft->getCraftName("craft", 2), "pie");
    EXPECT_EQ(craft->getCraftName("craft", 3), "");
    std::vector<int> rewards;
    // Rows 5 and 7 share the item and the display order, so both are returned, in master order.
    // Row 6 belongs to item 2 and stays out.
    for (const EventCraftRankingRewardMast* row : craft->getCraftRankingRewardList("craft", 1, 1))
        rewards.push_back(row->commodityId);
    EXPECT_EQ(rewards, (std::vector<int>{5, 7}));
}

TEST_F(CraftInfoTest, HelpBoostStepsAndLevels)
{
    struct Case
    {
        int value;
        int step;
    };
    // The steps are uneven: 50, 100, 150, then 180 and 200. The values 49 and 199 lie just below a
    // step and must not reach it.
    for (const Case c :
         {Case{49, 0}, Case{50, 1}, Case{100, 2}, Case{150, 3}, Case{180, 4}, Case{199, 4}, Case{200, 5}}) {
        craft->setHelpBoostValue(c.value);
        EXPECT_EQ(craft->getHelpBoostNo(), c.step) << c.value;
    }
    EXPECT_FALSE(craft->isLevelUp());
    // The level rose from 4 to 5, which makes it a level up, and 5 is also the highest level.
    ASSERT_TRUE(reply(R"({"preDeliverablesLevel":4,"deliverablesLevel":5})"));
    EXPECT_TRUE(craft->isLevelUp());
    EXPECT_TRUE(craft->isMaxCraftLevel());
    // Slot 0 and a slot below the range both fall back to material 1.
    EXPECT_EQ(CraftInfo::getItemIdFromSlotPos(0), 1);
    EXPECT_EQ(CraftInfo::getItemIdFromSlotPos(-1), 1);
}

TEST_F(CraftInfoTest, EachReplyReplacesItsListsAndAMalformedOneChangesNothing)
{
    // One reply fills the lists that the rest of this test reads, so that later replies have
    // something to keep or to empty.
    ASSERT_TRUE(reply(R"({"dispStatus":2,"teamId":8,"teamCraftCount":30,
        "craftRankingList":[{"craftItemId":1,"craftItemCountRankingList":[{"playerId":"a","rank":1,"amount":9},
                                                                          {"playerId":"a","rank":2,"amount":5}]}],
        "craftTeamPlayerList":[{"playerId":"a","userName":"A","nextHelpRecoveryTime":123,"myPomuIdList":[{"pomuId":4}]}],
        "craftMessagePlayerList":[{"playerId":"a"}],"photoMessagePlayerList":[{"playerId":"b"}],
        "craftGetRewardList":[{"rewardType":1,"commodityId":5,"paramId":0,"amount":1},
                              {"rewardType":2,"commodityId":6,"paramId":0,"amount":1}]})"));
    EXPECT_EQ(craft->getTeamCraftCount(), 30);
    const CraftData* ranking = craft->getCraftRankingData(1);
    ASSERT_NE(ranking, nullptr);
    // Player "a" is listed twice, first with amount 9 and then with 5; a single entry remains and
    // holds the later amount.
    ASSERT_EQ(ranking->getCraftRankingList().size(), 1u); // the same player's row updates the entry
    EXPECT_EQ(ranking->getCraftRankingList()[0]->getAmount(), 5);
    EXPECT_EQ(craft->getCraftTeamPlayer("a")->getNextHelpRecoveryTime(), 123);
    EXPECT_EQ(craft->getCraftTeamPlayer("a")->getMyPomuIdList(), std::vector<int>{4});
    // The reply sends objects, but only their player ids are kept.
    EXPECT_EQ(craft->getCraftMessageList(), std::vector<std::string>{"a"});
    EXPECT_EQ(craft->getCraftGetRewardList(2).size(), 1u);

    // Each reply pairs a valid team id 9 with one broken list: a ranking row or a team player
    // without playerId, or an object in place of an array. Team 8 must survive, so nothing may be
    // stored before the whole reply has been checked.
    for (const char* bad :
         {R"({"teamId":9,"craftRankingList":[{"craftItemId":1,"craftItemCountRankingList":[{"rank":1}]}]})",
          R"({"teamId":9,"craftTeamPlayerList":[{"userName":"x"}]})",
          R"({"teamId":9,"craftGetRewardList":{"rewardType":1}})"}) {
        EXPECT_FALSE(reply(bad)) << bad;
        EXPECT_EQ(craft->getTeamId(), 8);
        EXPECT_NE(craft->getCraftTeamPlayer("a"), nullptr);
    }

    // Keys a reply lacks keep their numbers; every list it lacks is emptied.
    ASSERT_TRUE(reply(R"({"dispStatus":3})"));
    EXPECT_EQ(craft->getTeamId(), 8);
    EXPECT_EQ(craft->getDispStatus(), 3);
    EXPECT_EQ(craft->getCraftRankingData(1), nullptr);
    EXPECT_EQ(craft->getCraftTeamPlayer("a"), nullptr);
    EXPECT_TRUE(craft->getCraftMessageList().empty());
    EXPECT_TRUE(craft->getPhotoMessageList().empty());
    EXPECT_TRUE(craft->getCraftGetRewardList(1).empty());

    // The help reply has its own reader, which also fills the team player list. A boost of 60 lies
    // between 50 and 100, hence step 1.
    rapidjson::Document help;
    parse(help, R"({"helpPlayerCount":2,"helpBoostValue":60,"craftTeamPlayerList":[{"playerId":"h"}]})");
    ASSERT_TRUE(craft->setCraftHelpInfoFromJson(help));
    EXPECT_EQ(craft->getHelpBoostNo(), 1);
    EXPECT_NE(craft->getCraftTeamPlayer("h"), nullptr);
}

} // namespace
