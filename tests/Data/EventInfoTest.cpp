// The event calendar: which event of a kind runs now, the event records a reply brings, the per-kind
// questions, and the rewards and points of the point events.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "App/GameData.h"
#include "App/PlayerData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/MapInfo.h"
#include "Master/EventFesDetailMast.h"
#include "Master/EventRewardMast.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;
using datatest::DAY_MS;
using datatest::eventElement;
using datatest::eventList;

// Checks the calendar side of EventInfo: which record is active at a given time, what a new event
// list does to the old records, and what the other queries derive from them. Most tests load
// records through reply and then ask the getters. Those that need reward or festival rows load
// their own master first, and nowMs, the last map and the player's stages are set where an answer
// depends on them. Later steps within a test often build on the records left by earlier ones.
class EventInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        events = EventInfo::getInstance();
    }

    /// Applies a reply through the event-list reader.
    bool reply(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return events->setEventListFromJson(document);
    }

    // Wraps the given tables in the envelope setMaster expects, so a test writes only the rows it
    // needs. The assertion ends this helper alone, not the test that calls it.
    void loadOwnMaster(const std::string& masterData)
    {
        parse(own, R"({"masterVersion":"1","masterData":)" + masterData + "}");
        ASSERT_TRUE(GameManager::getInstance()->setMaster(own));
    }

    // Turns a missing record into an empty string, so the case table can state "no event" as a
    // plain value and no null is dereferenced.
    std::string activeId(int type, bool extraDay) const
    {
        const EventData* record = events->getActiveEventData(type, extraDay);
        return record ? record->getEventId() : "";
    }

    EventInfo* events = nullptr;
    // A member and not a local, so the parsed master data lives as long as the fixture and not
    // just for the loading call.
    rapidjson::Document own;
};

TEST_F(EventInfoTest, TheRunningEventOfEachKindAtItsBounds)
{
    // The fixed reference point: the records are built around t once, and the loop moves only
    // nowMs.
    const int64_t t = nowMs;
    // Overlapping point events (ev10 sorts before ev2 byte-wise), back-to-back festivals meeting at t, a
    // serial count event that ended just over a day ago, a continue campaign that ended exactly a day ago,
    // and a drum party that starts a millisecond from now.
    ASSERT_TRUE(reply(eventList({
        eventElement("ev2", 1, 2, t - 5 * DAY_MS, t + 5 * DAY_MS),
        eventElement("ev10", 1, 2, t - 10 * DAY_MS, t + DAY_MS),
        eventElement("ev3", 1, 11, t - 3 * DAY_MS, t),
        eventElement("ev4", 1, 11, t, t + 3 * DAY_MS),
        eventElement("ev5", 1, 21, t - 10 * DAY_MS, t - DAY_MS - 1),
        eventElement("ev6", 1, 24, t - 10 * DAY_MS, t - DAY_MS),
        eventElement("ev7", 1, 34, t + 1, t + DAY_MS),
    })));

    struct Case
    {
        int64_t offset;
        int type;
        // Asks for an event that still counts for one day after its end.
        bool extraDay;
        const char* expected;
    };
    // Between running events of one kind the smaller id wins, and "ev10" comes before "ev2"
    // because '1' is less than '2'. The extra day has an inclusive last millisecond too: ev10 ends
    // at t plus one day and is still found at t plus two. ev5 ended one day and 1 ms before t, so
    // its extra day ends at t minus 1. The unknown kind 99 finds nothing.
    const Case cases[] = {
        {0, 2, false, "ev10"},
        {DAY_MS, 2, false, "ev10"},       // its end is inclusive
        {DAY_MS + 1, 2, false, "ev2"},    // ev10 has ended: the other running one
        {5 * DAY_MS + 1, 2, false, ""},   // both over
        {5 * DAY_MS + 1, 2, true, "ev2"}, // within its extra day; ev10's is over
        {2 * DAY_MS, 2, true, "ev10"},
        {0, 11, false, "ev3"}, // both touch now: the first by id
        {1, 11, false, "ev4"},
        {-1, 11, false, "ev3"},
        {0, 21, false, ""},
        {0, 21, true, ""}, // one ms beyond the extra day
        {-1, 21, true, "ev5"},
        {0, 24, false, ""},
        {0, 24, true, "ev6"}, // ended exactly a day ago
        {1, 24, true, ""},
        {0, 34, false, ""},
        {1, 34, false, "ev7"}, // its start is inclusive
        {0, 99, false, ""},
    };
    for (const Case& c : cases) {
        nowMs = t + c.offset;
        EXPECT_EQ(activeId(c.type, c.extraDay), c.expected)
            << "kind " << c.type << " at t" << (c.offset >= 0 ? "+" : "") << c.offset
            << (c.extraDay ? " +day" : "");
    }
}

TEST_F(EventInfoTest, EachEventListReplacesTheRecords)
{
    ASSERT_TRUE(reply(eventList({
        eventElement("ev1", 1, 4, 0, nowMs,
                     R"(,"point":5,"alreadyGetRewardList":[{"rewardBoxId":1,"index":2}])"),
        eventElement("ev1", 2, 2, 0, nowMs,
                     R"(,"fesRankingRewardNoticeFlag":7,"dispOrder":3,"aggregateTime":30)"),
        eventElement("ev2", 1, 28, 0, nowMs,
                     R"(,"extInfoList":[{"eventStageId":5},{"eventStageId":6,"value":1}])"),
    })));
    // SubId is a type of its own so that a sub id cannot be taken for a kind: a plain int in the
    // same place searches by kind, as a few lines further down.
    const EventData* first = events->getEventData("ev1", EventInfo::SubId(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPoint(), 5);
    ASSERT_EQ(first->getAlreadyGetIndexList().size(), 1u);
    EXPECT_EQ(first->getAlreadyGetIndexList()[0].getIndex(), 2);
    const EventData* second = events->getEventData("ev1", EventInfo::SubId(2));
    EXPECT_EQ(second->getFestRankingRewardNoticeFlag(), 1); // stored as 0 or 1
    EXPECT_EQ(second->getDispOrder(), 3);
    EXPECT_EQ(second->getAggregateTime(), 30);
    EXPECT_EQ(events->getEventData("ev1", 2), second); // by kind
    EXPECT_EQ(events->getEventData("ev1", EventInfo::SubId(3)), nullptr);
    // With the id alone the whole list of its records comes back, as a pointer that is null for an
    // unknown id.
    EXPECT_EQ(events->getEventData("ev2")->front()->getExtInfo(6)->getValue(), 1);
    // The entry for stage 5 came without a value and reads as 0.
    EXPECT_EQ(events->getEventData("ev2")->front()->getExtInfo(5)->getValue(), 0);

    // The gift-clover NPCs of kind 28 queue in arrival order; an empty queue gives an empty record.
    GiftCloverNpcExtInfo npc = events->getGiftCloverNpcExtInfo();
    // Each call takes one NPC off the queue. That is why the first result is kept in a variable:
    // asking again for its second field would already return the next NPC, number 6.
    EXPECT_EQ(npc.getEventId(), "ev2");
    EXPECT_EQ(npc.getNecId(), 5);
    EXPECT_EQ(events->getGiftCloverNpcExtInfo().getNecId(), 6);
    npc = events->getGiftCloverNpcExtInfo();
    EXPECT_EQ(npc.getEventId(), "");
    EXPECT_EQ(npc.getNecId(), 0);

    // The next list replaces every record; a sub id the list repeats updates its record in place.
    ASSERT_TRUE(reply(eventList({eventElement("ev1", 1, 4, 0, nowMs, R"(,"point":8)"),
                                 eventElement("ev1", 1, 4, 0, nowMs, R"(,"point":9)")})));
    // Both elements have sub id 1, so they share one record and the later one wins: 8 points, then
    // 9.
    ASSERT_EQ(events->getEventData("ev1")->size(), 1u);
    // Fetched anew, because the old pointer belongs to the records just replaced.
    first = events->getEventData("ev1", EventInfo::SubId(1));
    EXPECT_EQ(first->getPoint(), 9);
    // The reward received in the first list is not carried over; a record knows only what its own
    // list brought.
    EXPECT_TRUE(first->getAlreadyGetIndexList().empty());
    EXPECT_EQ(events->getEventData("ev1", EventInfo::SubId(2)), nullptr);
    EXPECT_EQ(events->getEventData("ev2"), nullptr);

    // A reply without the array changes nothing; a malformed one is refused whole.
    ASSERT_TRUE(reply(R"({"other":1})"));
    EXPECT_EQ(events->getEventData("ev1", EventInfo::SubId(1)), first);
    // In order: an object in place of the array, a number in place of an element, an element
    // without its dates and kind, a good element followed by a bad one, a reward row without its
    // box id, and a string in place of a nested array.
    const std::vector<std::string> malformed = {
        R"({"eventList":{"eventId":"ev1"}})",
        R"({"eventList":[1]})",
        R"({"eventList":[{"eventId":"ev1","eventSubId":1}]})", // keys the reader needs are missing
        eventList({eventElement("ev9", 1, 4, 0, 1), R"({"eventId":5})"}),
        eventList({eventElement("ev9", 1, 4, 0, 1, R"(,"alreadyGetRewardList":[{"index":1}])")}),
        eventList({eventElement("ev9", 1, 4, 0, 1, R"(,"extInfoList":"x")")}),
    };
    for (const std::string& json : malformed) {
        EXPECT_FALSE(reply(json)) << json;
        // The same address and, below, the same 9 points: the old record was neither rebuilt nor
        // written to.
        EXPECT_EQ(events->getEventData("ev1", EventInfo::SubId(1)), first) << json;
        EXPECT_EQ(first->getPoint(), 9);
        // ev9 is well formed in three of the lists up to the broken part, so a reader that stored
        // elements as it went would leave it behind.
        EXPECT_EQ(events->getEventData("ev9"), nullptr);
    }

    // An empty array, unlike a missing one, is a valid new list and clears the records.
    ASSERT_TRUE(reply(eventList({})));
    EXPECT_EQ(events->getEventData("ev1"), nullptr);
}

TEST_F(EventInfoTest, AnAdministratorFestivalElementMovesTheTermsAndTimes)
{
    // The master has to be loaded before the reply, since the reply changes rows that must already
    // be there.
    loadOwnMaster(R"({"MastEventFesDetail":[{"eventId":"fes","fesTermId":1,"startDate":100},
                                            {"eventId":"fes","fesTermId":2,"startDate":200}]})");
    ASSERT_TRUE(reply(eventList({eventElement(
        "fes", 1, 11, 0, nowMs,
        R"(,"adminFesInfo":[{"aggregateTime":45,"rewardTime":60,"adminFesDetailList":[{"fesTermId":2,"startDate":250},{"fesTermId":9,"startDate":1}]}])")})));
    EXPECT_EQ(events->getFestAggregateTime(), 45);
    EXPECT_EQ(events->getFestRewardTime(), 60);
    // Term 2 moves from 200 to 250, and term 1, not named in the reply, keeps 100. Term 9 has no
    // master row; it is passed over and the reply is still accepted.
    EXPECT_EQ(events->getFestDetailMast("fes", 2)->startDate, 250);
    EXPECT_EQ(events->getFestDetailMast("fes", 1)->startDate, 100);
    // Not a festival element: nothing moves.
    ASSERT_TRUE(
        reply(eventList({eventElement("fes", 1, 11, 0, nowMs),
                         eventElement("fes", 2, 2, 0, nowMs, R"(,"adminFesInfo":[{"aggregateTime":1}])")})));
    // Neither the festival element without adminFesInfo nor the kind 2 element with an
    // aggregateTime of 1 touches the earlier 45.
    EXPECT_EQ(events->getFestAggregateTime(), 45);
}

TEST_F(EventInfoTest, SerialCountAndDrumPartyApplyToUnclearedStagesFrom21)
{
    ASSERT_TRUE(reply(eventList({eventElement("sc", 1, 21, 0, nowMs), eventElement("dp", 1, 34, 0, nowMs)})));
    // The player gets the record of stage 30 before being moved into GameManager; me is empty
    // afterwards.
    auto me = std::make_unique<PlayerData>();
    me->setPlayerStageData({30, 100, 1, 0});
    GameManager::getInstance()->setMyPlayerData(std::move(me));
    // Stage 0 is not subject to the lower bound: the event comes back, while stage 20 gets none.
    EXPECT_EQ(events->getActiveEventSerialCountData(0)->getEventId(), "sc");
    EXPECT_EQ(events->getActiveEventSerialCountData(20), nullptr);
    EXPECT_EQ(events->getActiveEventSerialCountData(21)->getEventId(), "sc");
    EXPECT_EQ(events->getActiveEventSerialCountData(30), nullptr); // cleared on the normal map
    EXPECT_EQ(events->getActiveEventDrumPartyData(30), nullptr);
    // Stage 31 has no record yet, so it counts as uncleared.
    EXPECT_EQ(events->getActiveEventDrumPartyData(31)->getEventId(), "dp");

    // On the event map the event stages' records count.
    GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::EVENT);
    // Stage 30 is cleared only on the normal map, and that record no longer matters here.
    EXPECT_EQ(events->getActiveEventSerialCountData(30)->getEventId(), "sc");
    // Puts stage 31 among the event stages' records, which closes it for the drum party on this
    // map.
    EventStageInfo::getInstance()->addPlayerStageData(31, 10, 1, 0);
    EXPECT_EQ(events->getActiveEventDrumPartyData(31), nullptr);
}

TEST_F(EventInfoTest, KindQuestionsAndEventMusic)
{
    ASSERT_TRUE(reply(eventList({
        eventElement("dojo", 1, 16, 0, nowMs),
        eventElement("given", 1, 31, 0, nowMs, R"(,"point":1)"),
        eventElement("notyet", 1, 31, 0, nowMs),
        eventElement("cont", 1, 24, 0, nowMs),
    })));
    EXPECT_TRUE(events->isDojo("dojo"));
    EXPECT_FALSE(events->isDojo("given"));
    // Both records are of kind 31; the one with a point counts as distributed, the one that came
    // without any does not.
    EXPECT_TRUE(events->isRewardDistributed("given"));
    EXPECT_FALSE(events->isRewardDistributed("notyet"));
    GameData* game = GameManager::getInstance()->getGameData();
    // The kind 24 event runs throughout; only the last map id changes, and with it the answer.
    game->setLastMapId(1);
    EXPECT_FALSE(events->isEventContinuePeriod());
    game->setLastMapId(2);
    EXPECT_TRUE(events->isEventContinuePeriod());

    struct Case
    {
        const char* eventId;
        bool flag;
        int map;
        int puzzle;
        bool special;
    };
    // The flag picks between two sets of music for an event with its own. For ev366 the puzzle
    // value is 0 either way, and ev1 stands for an event without special music.
    const Case cases[] = {{"ev333", true, 10, 11, true}, {"ev333", false, 12, 13, true},
                          {"ev470", true, 10, 11, true}, {"ev470", false, 16, 17, true},
                          {"ev366", true, 14, 0, true},  {"ev366", false, 15, 0, true},
                          {"ev1", true, 0, 0, false}};
    for (const Case& c : cases) {
        // Starting from -1 shows that the call writes both values each time: ev1 returns false,
        // yet both must come back as 0.
        AudioManager::BGM map = -1;
        AudioManager::BGM puzzle = -1;
        EXPECT_EQ(events->getEventBgm(map, puzzle, c.eventId, c.flag), c.special) << c.eventId;
        EXPECT_EQ(map, c.map) << c.eventId;
        EXPECT_EQ(puzzle, c.puzzle) << c.eventId;
    }
}

TEST_F(EventInfoTest, RewardsInPointOrderAndWhatIsReachedAndReceived)
{
    // Sub-event 1 has rows of 30, 10, 30, 20 points in that master order; sub-event 2 one row of 40.
    loadOwnMaster(R"({"MastEventReward":[
        {"eventId":"pt","eventSubId":1,"rewardBoxId":1,"index":1,"needPoint":30},
        {"eventId":"pt","eventSubId":1,"rewardBoxId":1,"index":2,"needPoint":10},
        {"eventId":"pt","eventSubId":1,"rewardBoxId":2,"index":3,"needPoint":30},
        {"eventId":"pt","eventSubId":1,"rewardBoxId":2,"index":4,"needPoint":20},
        {"eventId":"pt","eventSubId":2,"rewardBoxId":1,"index":5,"needPoint":40}]})");
    // Collects the indexes, because two rows share 30 points and could not be told apart by
    // points. Sorted by need they are 10, 20, 30, 30, which gives 2, 4, 1, 3; the tied rows 1 and
    // 3 keep their master order.
    std::vector<int> order;
    for (const EventRewardMast* row : events->getEventRewardMastList("pt", 1))
        order.push_back(row->index);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
    // An unknown sub-event gives an empty list.
    EXPECT_TRUE(events->getEventRewardMastList("pt", 9).empty());
    EXPECT_EQ(events->getEventRewardMast("pt", 1, 2, 4)->needPoint, 20);
    // Row 4 exists, but in box 2. Box and index must both match.
    EXPECT_EQ(events->getEventRewardMast("pt", 1, 1, 4), nullptr);
    EXPECT_EQ(events->getClearCpEventRewardMast("pt", 1, 2).size(), 2u);

    // Kind 3 reaches rewards by its best points, kind 2 by its points; a kind-4 record never has one waiting.
    ASSERT_TRUE(reply(eventList({eventElement("pt", 2, 3, 0, nowMs, R"(,"point":5,"maxPoint":50)")})));
    // The record is for sub-event 2, whose only row needs 40. The best of 50 reaches it, while the
    // current 5 points would not, as the same numbers under kind 2 show next.
    EXPECT_TRUE(events->isExistGetItem("pt"));
    ASSERT_TRUE(reply(eventList({eventElement("pt", 2, 2, 0, nowMs, R"(,"point":5,"maxPoint":50)")})));
    EXPECT_FALSE(events->isExistGetItem("pt"));
    ASSERT_TRUE(reply(eventList({eventElement("pt", 1, 4, 0, nowMs, R"(,"point":100)")})));
    // 100 points exceed every need of sub-event 1, so the answer comes from the kind and not from
    // the points.
    EXPECT_FALSE(events->isExistGetItem("pt"));
    EXPECT_FALSE(events->isExistGetItem(""));

    // The point record's received rewards complete boxes and the event.
    EXPECT_FALSE(events->isRewardBoxComplete("pt", 1, 1));
    // The arguments after the id are sub-event, box and index.
    events->addAlreadyRewardItem("pt", 1, 1, 1);
    events->addAlreadyRewardItem("pt", 1, 1, 1); // already there: not added twice
    EXPECT_EQ(events->getEventData("pt", EventInfo::SubId(1))->getAlreadyGetIndexList().size(), 1u);
    EXPECT_TRUE(events->isAlreadyRewardItem("pt", 1, 1, 1));
    EXPECT_FALSE(events->isAlreadyRewardItem("pt", 2, 1, 1));
    // Box 1 of sub-event 1 holds rows 1 and 2, and only row 1 has been received.
    EXPECT_FALSE(events->isRewardBoxComplete("pt", 1, 1));
    events->addAlreadyRewardItem("pt", 1, 1, 2);
    EXPECT_TRUE(events->isRewardBoxComplete("pt", 1, 1));
    // A full box is not enough while rows 3, 4 and 5 are still open.
    EXPECT_FALSE(events->isEventComplete("pt"));
    // Rows 3 and 4 go to box 2 and row 5 to box 1. Row 5 belongs to sub-event 2 in the master, but
    // it is filed on the record of sub-event 1, the only one loaded, and the event then counts as
    // complete.
    for (int index : {3, 4, 5})
        events->addAlreadyRewardItem("pt", 1, index < 5 ? 2 : 1, index);
    EXPECT_TRUE(events->isEventComplete("pt"));
    events->addAlreadyRewardItem("none", 1, 1, 1); // an event without records: nothing happens
    EXPECT_EQ(events->getEventData("none"), nullptr);
}

TEST_F(EventInfoTest, EventPointsStayBelowOneThousand)
{
    ASSERT_TRUE(reply(eventList(
        {eventElement("pt", 1, 4, 0, nowMs, R"(,"point":999)"), eventElement("other", 1, 2, 0, nowMs)})));
    // The kind decides: 4 is a point event, 2 is not.
    EXPECT_TRUE(events->isPointEvent("pt"));
    EXPECT_FALSE(events->isPointEvent("other"));
    // 999 plus 0 stays at 999 and gives 22; one more point makes 1000 and gives 26.
    EXPECT_EQ(events->checkGetEventPointResultCode("pt", 270001, 0), 22);
    EXPECT_EQ(events->checkGetEventPointResultCode("pt", 270001, 1), 26);
    // The largest 32-bit int. Added to 999 it would overflow a plain int, so the limit has to hold
    // without forming that sum in 32 bits.
    EXPECT_EQ(events->checkGetEventPointResultCode("pt", 270001, 2147483647), 26);
    // Code 30 covers both mismatches: another commodity for a point event, and the same commodity
    // for an event of another kind.
    EXPECT_EQ(events->checkGetEventPointResultCode("pt", 101, 1), 30);
    EXPECT_EQ(events->checkGetEventPointResultCode("other", 270001, 1), 30);
}

TEST_F(EventInfoTest, ClearCampaignRewardsSumPerCommodityAndAreReplacedByEachResult)
{
    rapidjson::Document result;
    parse(result, R"({"eventRewardList":[{"commodityId":1,"paramId":0,"amount":3},
                                        {"commodityId":2,"paramId":0,"amount":1},
                                        {"commodityId":1,"paramId":0,"amount":4}]})");
    ASSERT_TRUE(events->setClearCpEventRewardListFromJson(result));
    // Three rows become two entries: the first and third share commodity 1 and param 0, and their
    // amounts add up to 3 + 4 = 7.
    ASSERT_EQ(events->getClearCpEventRewardList().size(), 2u);
    EXPECT_EQ(events->getClearCpEventRewardData(1, 0)->getAmount(), 7);
    // The param id is part of the key, so commodity 1 with param 1 is a different reward.
    EXPECT_EQ(events->getClearCpEventRewardData(1, 1), nullptr);

    rapidjson::Document malformed;
    parse(malformed, R"({"eventRewardList":[{"commodityId":1}]})");
    EXPECT_FALSE(events->setClearCpEventRewardListFromJson(malformed));
    // The refused result leaves the earlier sum as it was.
    EXPECT_EQ(events->getClearCpEventRewardData(1, 0)->getAmount(), 7);

    parse(result, R"({"eventRewardList":[{"commodityId":5,"paramId":2,"amount":1}]})");
    ASSERT_TRUE(events->setClearCpEventRewardListFromJson(result));
    // One entry and not three: a new result starts from an empty list and does not add to the old
    // sums.
    ASSERT_EQ(events->getClearCpEventRewardList().size(), 1u);
    EXPECT_EQ(events->getClearCpEventRewardData(1, 0), nullptr);
    // Unlike the event list, a result without the array is not ignored: it means no rewards this
    // time and empties the list.
    parse(result, "{}");
    ASSERT_TRUE(events->setClearCpEventRewardListFromJson(result));
    EXPECT_TRUE(events->getClearCpEventRewardList().empty());
}

} // namespace
