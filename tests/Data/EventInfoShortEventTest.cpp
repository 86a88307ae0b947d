// The short events that come as numbered periods: the rainbow-flag challenge and the map pouch, each fetched
// once per period, and the offerwall event.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "Data/EventInfo.h"
#include "Http/HttpInfo.h"

#include <string>

namespace {

using datatest::DataTestBase;
using datatest::DAY_MS;

// Checks how EventInfo picks the current numbered period and when it asks the server for that
// period's stages. A test loads periods through apply, calls a req method, inspects the queue of
// the shared HttpInfo and plays the server with answer. Moving nowMs then ends a period or opens
// the next. The callback counters tell whether a call waited for a reply or finished at once.
class EventInfoShortEventTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        events = EventInfo::getInstance();
        http = HttpInfo::getInstance();
        // The request queue belongs to a shared instance, and the tests count its entries from
        // zero.
        http->clearRequestQueue();
    }

    // Takes the reader as a pointer to member, so one helper parses for all of them. The document
    // dies on return, so a reader must not keep references into it.
    bool apply(bool (EventInfo::*reader)(const rapidjson::Value&), const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return (events->*reader)(document);
    }

    /// Answers the oldest queued request as the server client does: its reader, then its completion.
    void answer(const char* path, bool (EventInfo::*reader)(const rapidjson::Value&), const std::string& json)
    {
        // front() on an empty queue would be undefined, so this check has to come first and leave
        // the helper.
        ASSERT_FALSE(http->getRequestQueue().empty());
        // The queue keeps the request; answering does not remove it. A test has to call
        // clearRequestQueue before it counts requests again.
        HttpData* request = http->getRequestQueue().front().get();
        ASSERT_EQ(request->path, path);
        // The data must be in place before the completion runs, since the waiting caller may read
        // it there.
        ASSERT_TRUE(apply(reader, json));
        if (request->callback)
            request->callback(request);
    }

    /// Two back-to-back rainbow-flag periods: 7 runs now until a day from now, 8 starts right after it.
    std::string periods() const
    {
        // The dates are taken from nowMs at the moment of the call, so a test builds the list
        // before it moves the clock. Period 8 starts one millisecond after the last one of period
        // 7, which leaves no gap between them.
        return R"({"rainbowFlagEventList":[{"rainbowFlagEventSeq":7,"startDate":)" +
               std::to_string(nowMs - DAY_MS) + R"(,"endDate":)" + std::to_string(nowMs + DAY_MS) +
               R"(,"stageCnt":3},{"rainbowFlagEventSeq":8,"startDate":)" +
               std::to_string(nowMs + DAY_MS + 1) + R"(,"endDate":)" + std::to_string(nowMs + 2 * DAY_MS) +
               R"(,"stageCnt":4}]})";
    }

    EventInfo* events = nullptr;
    HttpInfo* http = nullptr;
};

TEST_F(EventInfoShortEventTest, RainbowFlagPeriodsAndTheChallengeStage)
{
    ASSERT_TRUE(apply(&EventInfo::setRainbowFlagEventListFromJson, periods()));
    EXPECT_EQ(events->getRainbowFlagEventData()->getRainbowFlagEventSeq(), 7);
    EXPECT_EQ(
        events->getNextRainbowFlagEventData(events->getRainbowFlagEventData())->getRainbowFlagEventSeq(), 8);
    // Without a current period there is no next one; a null argument is allowed.
    EXPECT_EQ(events->getNextRainbowFlagEventData(nullptr), nullptr);
    nowMs += DAY_MS + 1; // the second period's start is inclusive
    // The pointer is kept to show further down, by address, that refused and listless replies
    // leave the very same record in place.
    const EventRainbowFlagData* second = events->getRainbowFlagEventData();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getRainbowFlagEventSeq(), 8);
    EXPECT_EQ(events->getNextRainbowFlagEventData(second), nullptr);

    // A challenge reply with two stages keeps the second.
    ASSERT_TRUE(apply(
        &EventInfo::setRainbowChallengeStageInfoFromJson,
        R"({"lotteryFlag":3,"rainbowFlagStageList":[{"stageId":40,"clearFlag":0},{"stageId":55,"clearFlag":1}]})"));
    // The flag came as 3 and reads as true. Of the two stages only 55 remains, and its clearFlag
    // of 1 is the value stored under that key.
    EXPECT_TRUE(events->getLotteryFlag());
    EXPECT_EQ(events->getRainbowFlagChallengeStageId(), 55);
    EXPECT_FALSE(events->isRainbowFlagChallengeStage(40));
    EXPECT_TRUE(events->getRainbowFlagChallengeDataList().at(55));

    // Malformed lists change nothing; a reply without the period list keeps the periods.
    EXPECT_FALSE(apply(&EventInfo::setRainbowChallengeStageInfoFromJson,
                       R"({"lotteryFlag":0,"rainbowFlagStageList":[{"stageId":41}]})"));
    // The refused reply had lotteryFlag 0 and a stage without clearFlag. The flag is still true,
    // so no part of a bad reply gets through.
    EXPECT_TRUE(events->getLotteryFlag());
    EXPECT_EQ(events->getRainbowFlagChallengeStageId(), 55);
    EXPECT_FALSE(apply(
        &EventInfo::setRainbowFlagEventListFromJson,
        R"({"rainbowFlagEventList":[{"rainbowFlagEventSeq":1,"startDate":"soon","endDate":1,"stageCnt":1}]})"));
    EXPECT_TRUE(apply(&EventInfo::setRainbowFlagEventListFromJson, "{}"));
    EXPECT_EQ(events->getRainbowFlagEventData(), second);
    // An empty array differs from a missing one: it is taken as the new list and removes the
    // periods.
    EXPECT_TRUE(apply(&EventInfo::setRainbowFlagEventListFromJson, R"({"rainbowFlagEventList":[]})"));
    EXPECT_EQ(events->getRainbowFlagEventData(), nullptr);
}

TEST_F(EventInfoShortEventTest, TheChallengeStageIsFetchedOncePerPeriod)
{
    ASSERT_TRUE(apply(&EventInfo::setRainbowFlagEventListFromJson, periods()));
    // Counts the completions of all the requests below, so each expected value includes the
    // earlier ones.
    int done = 0;
    events->reqRainbowChallengeStageInfo([&done] { ++done; });
    ASSERT_EQ(http->getRequestQueue().size(), 1u);
    EXPECT_EQ(done, 0); // waits for the reply
    answer("/event/rainbowChallengeStageInfo", &EventInfo::setRainbowChallengeStageInfoFromJson,
           R"({"lotteryFlag":1,"rainbowFlagStageList":[{"stageId":40,"clearFlag":0}]})");
    EXPECT_EQ(done, 1);
    // The answered request is still queued; without this the check for an empty queue below would
    // fail.
    http->clearRequestQueue();

    // Within the period the stage is known: no request, the callback runs at once, the stage kept.
    events->reqRainbowChallengeStageInfo([&done] { ++done; });
    EXPECT_TRUE(http->getRequestQueue().empty());
    EXPECT_EQ(done, 2);
    EXPECT_EQ(events->getRainbowFlagChallengeStageId(), 40);

    // The title screen's reset asks again within the same period.
    events->clearData();
    events->reqRainbowChallengeStageInfo([&done] { ++done; });
    // clearData also forgets that the period was already fetched, so the stage is asked for again
    // although period 7 still runs.
    EXPECT_EQ(http->getRequestQueue().size(), 1u);
    EXPECT_EQ(events->getRainbowFlagChallengeStageId(), 0); // emptied while the fetch runs
    EXPECT_FALSE(events->getLotteryFlag());
    // Drops the request unanswered. Its callback never runs, so done stays at 2 until the last
    // call of the test.
    http->clearRequestQueue();

    // The next period fetches again.
    nowMs += DAY_MS + 1;
    // A null callback is accepted. The clock now stands exactly on the start of period 8.
    events->reqRainbowChallengeStageInfo(nullptr);
    EXPECT_EQ(http->getRequestQueue().size(), 1u);
    http->clearRequestQueue();

    // Between periods nothing is asked and the map is emptied.
    events->addEventRainbowFlagChallengeData(40, false);
    // The clock is now three days and a millisecond past the start of the test, while period 8
    // ended after two days.
    nowMs += 2 * DAY_MS;
    events->reqRainbowChallengeStageInfo([&done] { ++done; });
    EXPECT_TRUE(http->getRequestQueue().empty());
    // With no period running the callback still runs at once, so a caller never waits in vain.
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(events->getRainbowFlagChallengeDataList().empty());
}

TEST_F(EventInfoShortEventTest, MapPouchesAreFetchedOncePerPeriodAndValidUntilTheirLimit)
{
    // The period starts now and ends in a day, while its limit lies two days ahead, a day after
    // the end.
    const std::string list = R"({"mapPouchEventList":[{"mapPouchEventSeq":3,"eventType":1,"startDate":)" +
                             std::to_string(nowMs) + R"(,"endDate":)" + std::to_string(nowMs + DAY_MS) +
                             R"(,"limitDate":)" + std::to_string(nowMs + 2 * DAY_MS) + "}]}";
    ASSERT_TRUE(apply(&EventInfo::setMapPouchEventListFromJson, list));
    EXPECT_EQ(events->getMapPouchData()->getMapPouchEventSeq(), 3);
    EXPECT_EQ(events->getMapPouchData(3)->getLimitDate(), nowMs + 2 * DAY_MS);
    EXPECT_EQ(events->getMapPouchData(4), nullptr);

    int done = 0;
    events->reqMapPouchStageInfo([&done] { ++done; });
    // The pouch gets a limit of its own, one second ahead and far before the period's. The
    // validity checks below follow this one.
    const std::string limit = std::to_string(nowMs + 1000);
    answer("/event/mapPouchStageInfo", &EventInfo::setMapPouchStageInfoFromJson,
           R"({"settingFlag":1,"mapPouchStageList":[{"mapPouchEventSeq":3,"stageId":12,"limitDate":)" +
               limit +
               R"(,"receivedFlag":0,"rewardList":[{"commodityId":511,"paramId":0,"rewardCount":30}]}]})");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(events->getSettingFlag());
    const MapPouchStageData* pouch = events->getValidMapPouchStageData(12);
    ASSERT_NE(pouch, nullptr);
    ASSERT_EQ(pouch->getRewardList().size(), 1u);
    // The reply's rewardCount is what getAmount returns.
    EXPECT_EQ(pouch->getRewardList()[0].getAmount(), 30);
    http->clearRequestQueue();
    events->reqMapPouchStageInfo([&done] { ++done; });
    // Period 3 has been answered, so the second call queues nothing and finishes at once.
    EXPECT_TRUE(http->getRequestQueue().empty());
    EXPECT_EQ(done, 2);

    nowMs += 1000; // the limit itself is past
    // A pouch is valid only while now is before its limit. Expiry does not delete it: the plain
    // lookup by stage still finds it.
    EXPECT_EQ(events->getValidMapPouchStageData(12), nullptr);
    EXPECT_TRUE(events->isMapPouchStageData(12));

    // A stage result's handed-out pouches replace the last ones.
    ASSERT_TRUE(apply(&EventInfo::setMapPouchGetDataFromJson,
                      R"({"mapPouchEventInfoList":[{"mapPouchEventSeq":3,"stageId":12,"rewardList":[]}]})"));
    // An empty reward list still counts as a pouch handed out for stage 12.
    EXPECT_NE(events->getMapPouchGetData(12), nullptr);
    ASSERT_TRUE(apply(&EventInfo::setMapPouchGetDataFromJson,
                      R"({"mapPouchEventInfoList":[{"mapPouchEventSeq":3,"stageId":13}]})"));
    // The second result names only stage 13, so 12 is gone. It also has no rewardList at all,
    // which is accepted.
    EXPECT_EQ(events->getMapPouchGetData(12), nullptr);
    EXPECT_FALSE(apply(
        &EventInfo::setMapPouchGetDataFromJson,
        R"({"mapPouchEventInfoList":[{"mapPouchEventSeq":3,"stageId":14,"rewardList":[{"paramId":1}]}]})"));
    // The refused reply had a reward with nothing but a paramId; the pouch of stage 13 outlives
    // it.
    EXPECT_NE(events->getMapPouchGetData(13), nullptr);
}

TEST_F(EventInfoShortEventTest, OfferwallPeriodsAccumulate)
{
    auto period = [](int seq, int64_t start, int64_t end) {
        return R"({"offerWallEventSeq":)" + std::to_string(seq) + R"(,"startDate":)" + std::to_string(start) +
               R"(,"endDate":)" + std::to_string(end) + "}";
    };
    ASSERT_TRUE(apply(&EventInfo::addOfferWallEventListFromJson,
                      R"({"offerWallEventList":[)" + period(1, nowMs + 10, nowMs + 20) + "]}"));
    // Period 1 is known but starts only 10 ms from now.
    EXPECT_FALSE(events->isOfferWall());
    // A known sequence is updated; a reply without the list keeps the periods.
    ASSERT_TRUE(apply(&EventInfo::addOfferWallEventListFromJson,
                      R"({"offerWallEventList":[)" + period(1, nowMs, nowMs) + "," + period(2, 0, 1) + "]}"));
    ASSERT_TRUE(apply(&EventInfo::addOfferWallEventListFromJson, "{}"));
    // Period 1 now starts and ends at this very millisecond, so both bounds must be inclusive for
    // it to run. Had the update been ignored, its old start 10 ms ahead would still keep it
    // closed.
    EXPECT_TRUE(events->isOfferWall());
    EXPECT_EQ(events->getOfferWallEventData()->getOfferWallEventSeq(), 1);
    // A period without its dates is refused.
    EXPECT_FALSE(apply(&EventInfo::addOfferWallEventListFromJson,
                       R"({"offerWallEventList":[{"offerWallEventSeq":3}]})"));
    nowMs += 1;
    // One millisecond past the end is enough to close the offerwall.
    EXPECT_FALSE(events->isOfferWall());
}

} // namespace
