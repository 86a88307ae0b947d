// Dates at the ends of the 64-bit range, as replies of the local game server carry them: each holder keeps
// them within the clock's range, so an event that never ends stays open, one that ended before any clock
// time stays over, and no question about them leaves the range on the way.

#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/JsonUtil.h"
#include "Data/CraftInfo.h"
#include "Data/DojoInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventRainbowFlagData.h"
#include "Data/GachaInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/OfferWallEventData.h"
#include "Data/PackSaleData.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/StageInfo.h"
#include "Data/StageRewardEventData.h"
#include "Master/EventMast.h"
#include "Master/GachaMast.h"
#include "Master/PomuMast.h"
#include "support/GameServerTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using pomuserver::Reply;

constexpr int64_t NOW = 1'800'000'000'000;
constexpr int64_t DAY = 86'400'000;
constexpr int64_t HOUR = 3'600'000;
constexpr int64_t LATEST = JsonUtil::LATEST_DATE_MS;

std::string text(int64_t ms)
{
    return std::to_string(ms);
}

GameManager* manager()
{
    return GameManager::getInstance();
}

// The clock stands at NOW: every reply carries it as the server's time and no monotonic time passes.
class HttpReplyDatesTest : public pomutest::GameServerTest
{
  protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::setMonotonicClock([] { return int64_t(5'000); });
        server.setServerTime(NOW);
        manager()->setToken("T");
        manager()->setMyPlayerData(std::make_unique<PlayerData>());
    }
    void TearDown() override
    {
        GameServerTest::TearDown();
        GameManager::setMonotonicClock(nullptr);
    }

    // Sends a request and runs frames until its completion ran with a success.
    void exchange(const std::function<void(const HttpData::Callback&)>& request)
    {
        bool done = false;
        request([&done](HttpData* data) {
            EXPECT_TRUE(data && data->isSuccess());
            done = true;
        });
        ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        ASSERT_TRUE(done);
        ASSERT_EQ(manager()->getRealCurrentTimeInMillisec(), NOW);
    }

    // Loads master rows through the master data reply.
    void loadMaster(const std::string& tables)
    {
        server.on("/master/getAllMasterData",
                  Reply(R"({"masterVersion":"1","masterData":{)" + tables + "}}"));
        exchange([](const HttpData::Callback& done) { HttpInfo::getInstance()->reqGetAllMasterData(done); });
    }
};

// The dojo info reply, which the dojo window asks for, carries my top rank and the event records: a dojo, a
// craft, a festival and an all-area mission event, all four with the case's dates.
TEST_F(HttpReplyDatesTest, EventRecordsAtTheEndsOfTheRangeAnswerEveryQuestionOnTheirPeriod)
{
    // The festival's only term starts at 0 and so ends with the event; group 1 of the missions is open
    // while sub-event 1 runs.
    ASSERT_NO_FATAL_FAILURE(
        loadMaster(R"("MastEventFesDetail":[{"eventId":"fest","fesTermId":1,"startDate":0}],)"
                   R"("MastEventAllAreaMissionGroupOpen":)"
                   R"([{"eventId":"area","eventSubId":1,"eventAllAreaMissionGroup":1}])"));
    using Dojo = DojoInfo;
    using Craft = CraftInfo;
    struct Case
    {
        const char* name;
        std::string start, end; // as the reply's text carries them
        int64_t heldStart, heldEnd;
        bool running, runningWithExtraDay; // the active record of the kind, without and with the day after
        int dojoStatus, craftStatus, festStatus;
    };
    const int NOT_ENTERED = EventInfo::FEST_STATUS_NOT_ENTERED;
    const int FEST_END = EventInfo::FEST_STATUS_END;
    const Case cases[] = {
        {"running", text(NOW - HOUR), text(NOW + DAY), NOW - HOUR, NOW + DAY, true, true,
         Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NO_TEAM, NOT_ENTERED},
        {"ended an hour ago", text(NOW - DAY), text(NOW - HOUR), NOW - DAY, NOW - HOUR, false, true,
         Dojo::PLAY_STATUS_CLOSED, Craft::PLAY_STATUS_AGGREGATE, FEST_END},
        {"ended over a day ago", text(NOW - 3 * DAY), text(NOW - DAY - 1), NOW - 3 * DAY, NOW - DAY - 1,
         false, false, Dojo::PLAY_STATUS_CLOSED, Craft::PLAY_STATUS_NONE, FEST_END},
        {"the range's end", text(NOW - HOUR), text(LATEST), NOW - HOUR, LATEST, true, true,
         Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NO_TEAM, NOT_ENTERED},
        {"one past the range's end", text(NOW - HOUR), text(LATEST + 1), NOW - HOUR, LATEST, true, true,
         Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NO_TEAM, NOT_ENTERED},
        {"the largest end", text(NOW - HOUR), "9223372036854775807", NOW - HOUR, LATEST, true, true,
         Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NO_TEAM, NOT_ENTERED},
        {"a day before the largest end", text(NOW - HOUR), "9223372036768375807", NOW - HOUR, LATEST, true,
         true, Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NO_TEAM, NOT_ENTERED},
        {"within a day of the largest end", text(NOW - HOUR), "9223372036768375808", NOW - HOUR, LATEST, true,
         true, Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NO_TEAM, NOT_ENTERED},
        {"an unsigned end", text(NOW - HOUR), "18446744073709551615", NOW - HOUR, LATEST, true, true,
         Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NO_TEAM, NOT_ENTERED},
        {"the smallest end", text(NOW - HOUR), "-9223372036854775808", NOW - HOUR, 0, false, false,
         Dojo::PLAY_STATUS_CLOSED, Craft::PLAY_STATUS_NONE, FEST_END},
        {"the smallest start", "-9223372036854775808", text(NOW + DAY), 0, NOW + DAY, true, true,
         Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NO_TEAM, NOT_ENTERED},
        // Not started: the dojo's and the festival's status go by the end alone.
        {"a start past the range", text(LATEST + 1), "9223372036854775807", LATEST, LATEST, false, false,
         Dojo::PLAY_STATUS_MAX_RANK, Craft::PLAY_STATUS_NONE, NOT_ENTERED},
    };
    EventInfo* events = manager()->getEventInfo();
    const DojoInfo* dojo = manager()->getDojoInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string list;
        for (const auto& [id, type] :
             {std::pair<const char*, int>{"area", EventData::EVENT_TYPE_ALL_AREA_MISSION_6},
              {"craft", EventData::EVENT_TYPE_CRAFT},
              {"dojo", EventData::EVENT_TYPE_DOJO},
              {"fest", EventData::EVENT_TYPE_RANKING_FEST}}) {
            list += std::string(list.empty() ? "" : ",") + R"({"eventId":")" + id +
                    R"(","eventSubId":1,"type":)" + std::to_string(type) + R"(,"startDate":)" + c.start +
                    R"(,"endDate":)" + c.end +
                    R"(,"reOpenFlag":0,"eventButtonFlag":1,"point":0,"maxPoint":0})";
        }
        Reply reply(R"({"dojoLevel":99})");
        reply.rawMembers = R"("eventList":[)" + list + "]";
        server.on("/eventDojo/getDojoInfo", reply);
        ASSERT_NO_FATAL_FAILURE(exchange(
            [](const HttpData::Callback& done) { HttpInfo::getInstance()->reqGetDojoInfo(done, "dojo"); }));

        const EventData* record = events->getEventData("dojo", EventData::EVENT_TYPE_DOJO);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getStartDate(), c.heldStart);
        EXPECT_EQ(record->getEndDate(), c.heldEnd);
        EXPECT_EQ(dojo->getEndDate("dojo"), c.heldEnd);
        EXPECT_EQ(events->getActiveEventData(EventData::EVENT_TYPE_DOJO, false) != nullptr, c.running);
        EXPECT_EQ(events->getActiveEventData(EventData::EVENT_TYPE_DOJO, true) != nullptr,
                  c.runningWithExtraDay);
        EXPECT_EQ(dojo->getDojoPlayStatus("dojo"), c.dojoStatus);
        EXPECT_EQ(dojo->getDojoPlayStatus(), c.running ? c.dojoStatus : Dojo::PLAY_STATUS_NONE);
        EXPECT_EQ(manager()->getCraftInfo()->getCraftPlayStatus(), c.craftStatus);
        EXPECT_EQ(events->getFestStatus("fest"), c.festStatus);
        EXPECT_EQ(events->isEventAllAreaMissionGroup("area", 1), c.runningWithExtraDay);
    }
}

// Every other reader of a date: each row is a member of a reply that carries dates, its largest and its
// smallest value, and what the holder then keeps.
TEST_F(HttpReplyDatesTest, EveryDateOfAReplyIsHeldWithinTheRange)
{
    struct Row
    {
        const char* name;
        // The reply's members with the dates put in, the smaller one first where there are two.
        std::function<std::string(const std::string& low, const std::string& high)> members;
        // The dates the holder keeps, in the same order.
        std::function<std::pair<int64_t, int64_t>()> kept;
    };
    auto pair = [](int64_t a, int64_t b) { return std::make_pair(a, b); };
    const Row rows[] = {
        {"rainbow flag event",
         [](auto& low, auto& high) {
             return R"("rainbowFlagEventList":[{"rainbowFlagEventSeq":1,"startDate":)" + low +
                    R"(,"endDate":)" + high + R"(,"stageCnt":3}])";
         },
         [&] {
             const EventRainbowFlagData* event = manager()->getEventInfo()->getRainbowFlagEventData();
             return event ? pair(event->getStartDate(), event->getEndDate()) : pair(-1, -1);
         }},
        {"offerwall event",
         [](auto& low, auto& high) {
             return R"("offerWallEventList":[{"offerWallEventSeq":1,"startDate":)" + low + R"(,"endDate":)" +
                    high + "}]";
         },
         [&] {
             const OfferWallEventData* event = manager()->getEventInfo()->getOfferWallEventData();
             return event ? pair(event->getStartDate(), event->getEndDate()) : pair(-1, -1);
         }},
        {"stage reward event",
         [](auto& low, auto& high) {
             return R"("stageRewardEventList":[{"stageRewardEventSeq":1,"startDate":)" + low +
                    R"(,"endDate":)" + high + R"(,"rewardType":1,"commodityId":101,"timesCount":2}])";
         },
         [&] {
             const StageRewardEventData* event = manager()->getStageInfo()->getValidStageRewardEventData();
             return event ? pair(event->getStartDate(), event->getEndDate()) : pair(-1, -1);
         }},
        {"pack sale",
         [](auto& low, auto& high) {
             return R"("packSaleList":[{"packSaleId":"P1","purchaseId":3,"startDate":)" + low +
                    R"(,"endDate":)" + high + "}]";
         },
         [&] {
             const auto& sales = manager()->getPurchaseProductInfo()->getPackSaleDataList();
             return sales.empty() ? pair(-1, -1) : pair(sales[0]->getStartDate(), sales[0]->getEndDate());
         }},
        {"penalty and go-go mission ends",
         [](auto& low, auto& high) {
             return R"("penaltyList":[{"penaltyType":1,"endDate":)" + low + R"(}],"gogoPomuEndDate":)" + high;
         },
         [&] {
             return pair(manager()->getPlayerInfo()->getPenaltyEndDate(),
                         manager()->getGogoPomuInfo()->getGogoPomuEndDate());
         }},
        {"double-count end and maintenance",
         [](auto& low, auto& high) {
             return R"("otomoPomuDelCountDouble":)" + low + R"(,"maintenancePlanList":[{"startDate":)" +
                    high + "}]";
         },
         [&] {
             return pair(manager()->getPomuInfo()->getOtomoPomuDelCountDoubleDate(),
                         manager()->getNoticeInfo()->getMaintenanceNoticeTime());
         }},
    };
    struct Dates
    {
        const char* low;
        const char* high;
        int64_t heldLow, heldHigh;
    };
    const Dates dates[] = {
        {"-9223372036854775808", "9223372036854775807", 0, LATEST},
        {"-1", "18446744073709551615", 0, LATEST},
        {"0", "253402300800000", 0, LATEST},
        {"1799999000000", "253402300799999", 1'799'999'000'000, LATEST},
    };
    for (const Row& row : rows) {
        for (const Dates& d : dates) {
            SCOPED_TRACE(std::string(row.name) + " " + d.low + " " + d.high);
            Reply reply;
            reply.rawMembers = row.members(d.low, d.high);
            server.on("/handshake/handshake", reply);
            ASSERT_NO_FATAL_FAILURE(exchange([](const HttpData::Callback& done) {
                HttpInfo::getInstance()->reqHandshake(done, false, true);
            }));
            EXPECT_EQ(row.kept(), pair(d.heldLow, d.heldHigh));
        }
    }
}

// Master rows come with the same reply path and keep their dates within the range too.
TEST_F(HttpReplyDatesTest, MasterDatesAreHeldWithinTheRange)
{
    ASSERT_NO_FATAL_FAILURE(loadMaster(
        R"("MastEvent":[{"eventId":"E1","startDate":-9223372036854775808,"endDate":9223372036854775807},)"
        R"({"eventId":"E2","startDate":1799999000000,"endDate":18446744073709551615}],)"
        R"("MastGacha":[{"gachaId":11,"gachaType":1,"beginDate":-1,"endDate":253402300800000}],)"
        R"("MastPomu":[{"pomuId":4,"deliverDate":9223372036768375808}])"));
    const EventInfo* events = manager()->getEventInfo();
    ASSERT_NE(events->GetEventMast("E1"), nullptr);
    EXPECT_EQ(events->GetEventMast("E1")->startDate, 0);
    EXPECT_EQ(events->GetEventMast("E1")->endDate, LATEST);
    ASSERT_NE(events->GetEventMast("E2"), nullptr);
    EXPECT_EQ(events->GetEventMast("E2")->startDate, 1'799'999'000'000);
    EXPECT_EQ(events->GetEventMast("E2")->endDate, LATEST);
    const GachaMast* gacha = manager()->getGachaInfo()->GetGachaMast(11);
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->beginDate, 0);
    EXPECT_EQ(gacha->endDate, LATEST);
    const PomuMast* pomu = manager()->getPomuInfo()->GetPomuMast(4);
    ASSERT_NE(pomu, nullptr);
    EXPECT_EQ(pomu->deliverDate, LATEST);
}

} // namespace
