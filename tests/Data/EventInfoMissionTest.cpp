// Event areas and missions: the step a mission chain shows, open all-area groups, rewards waiting, the
// count of completions, first-area flags and the area-boost characters.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "App/GameData.h"
#include "Data/EventInfo.h"
#include "Data/AnnounceData.h"
#include "Data/EventStageInfo.h"
#include "Data/NoticeInfo.h"
#include "Master/AreaMissionMast.h"
#include "Master/EventAllAreaMissionMast.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "Master/EventAreaMissionMast.h"
#include "Master/EventAreaOpenMast.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;
using datatest::DAY_MS;
using datatest::eventElement;
using datatest::eventList;

// Area 7 opens with sub-event 1 of "ev", area 8 with sub-event 2. Area 7's missions: a chain of counts 10,
// 20, 30 (1 to 3); a chain listed 30 then 10 around another kind (11, 12, 13); score steps of 5000 then 3000
// (21, 22); the count of completions (40). The all-area missions of group 1 chain counts 5 and 15; group 2
// opens with sub-event 2.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastEventAreaOpen":[{"eventId":"ev","eventSubId":1,"index":"a","mapId":7},
                       {"eventId":"ev","eventSubId":2,"index":"b","mapId":8},
                       {"eventId":"lone","eventSubId":1,"index":"a","mapId":98}],
  "MastEventAreaMission":[
    {"eventAreaMissionId":1,"missionType":100,"areaMapId":7,"targetId":1,"count":10,"missionText":"ten"},
    {"eventAreaMissionId":2,"missionType":100,"areaMapId":7,"targetId":1,"count":20},
    {"eventAreaMissionId":3,"missionType":100,"areaMapId":7,"targetId":1,"count":30},
    {"eventAreaMissionId":11,"missionType":100,"areaMapId":7,"targetId":2,"count":30},
    {"eventAreaMissionId":12,"missionType":200,"areaMapId":7,"targetId":2,"count":1},
    {"eventAreaMissionId":13,"missionType":100,"areaMapId":7,"targetId":2,"count":10},
    {"eventAreaMissionId":21,"missionType":1300,"areaMapId":7,"targetScore":5000,"count":1},
    {"eventAreaMissionId":22,"missionType":1300,"areaMapId":7,"targetScore":3000,"count":9},
    {"eventAreaMissionId":40,"missionType":9100,"areaMapId":7,"count":3},
    {"eventAreaMissionId":50,"missionType":100,"areaMapId":9,"count":1}],
  "MastEventAllAreaMissionGroupOpen":[{"eventId":"ev","eventSubId":1,"eventAllAreaMissionGroup":1},
                                      {"eventId":"ev","eventSubId":2,"eventAllAreaMissionGroup":2}],
  "MastEventAllAreaMission":[
    {"eventAllAreaMissionId":1,"eventAllAreaMissionGroup":1,"missionType":100,"count":5},
    {"eventAllAreaMissionId":2,"eventAllAreaMissionGroup":1,"missionType":100,"count":15},
    {"eventAllAreaMissionId":3,"eventAllAreaMissionGroup":2,"missionType":100,"count":5},
    {"eventAllAreaMissionId":4,"eventAllAreaMissionGroup":1,"missionType":9100,"count":2}],
  "MastEventStage":[{"eventStageId":1001,"mapId":7},{"eventStageId":1002,"mapId":7},{"eventStageId":1003,"mapId":8}],
  "MastEventAreaBoostPomu":[{"eventId":"ev","pomuId":11,"dispOrder":1},{"eventId":"ev","pomuId":12,"dispOrder":2},
                            {"eventId":"ev","pomuId":13,"dispOrder":3},{"eventId":"ev","pomuId":17,"dispOrder":7},
                            {"eventId":"ev","pomuId":20,"dispOrder":10},{"eventId":"ev","pomuId":21,"dispOrder":11}]
}})";

std::vector<int> areaIds(const std::vector<const EventAreaMissionMast*>& rows)
{
    std::vector<int> ids;
    for (const EventAreaMissionMast* row : rows)
        ids.push_back(row->eventAreaMissionId);
    return ids;
}

std::vector<int> allAreaIds(const std::vector<const EventAllAreaMissionMast*>& rows)
{
    std::vector<int> ids;
    for (const EventAllAreaMissionMast* row : rows)
        ids.push_back(row->eventAllAreaMissionId);
    return ids;
}

class EventInfoMissionTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(master, MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        events = EventInfo::getInstance();
        // Sub-event 1 (an area event, kind 1) runs; sub-event 2 ended a day ago.
        applyEvents(eventList({eventElement("ev", 1, 1, nowMs - DAY_MS, nowMs + DAY_MS),
                               eventElement("ev", 2, 6, nowMs - 3 * DAY_MS, nowMs - DAY_MS),
                               eventElement("lone", 1, 1, nowMs - DAY_MS, nowMs + DAY_MS)}));
    }

    void applyEvents(const std::string& json)
    {
        rapidjson::Document document;
        parse(document, json);
        ASSERT_TRUE(events->setEventListFromJson(document));
    }

    bool progress(const char* name, const std::string& rows)
    {
        rapidjson::Document document;
        document.Parse(("{\"" + std::string(name) + "\":" + rows + "}").c_str());
        return std::string(name) == "eventAreaMissionProgress"
                   ? events->addEventAreaMissionProgressFromJson(document)
                   : events->addEventAllAreaMissionProgressFromJson(document);
    }

    static std::string row(const char* idKey, int id, int count, int received = 0, int just = 0)
    {
        return "{\"" + std::string(idKey) + "\":" + std::to_string(id) +
               ",\"currentCount\":" + std::to_string(count) +
               ",\"isReceivedReward\":" + std::to_string(received) +
               ",\"isJustAchieved\":" + std::to_string(just) + "}";
    }

    EventInfo* events = nullptr;
};

TEST_F(EventInfoMissionTest, EachChainShowsItsNextOpenStep)
{
    EXPECT_EQ(areaIds(events->getEventAreaMissionMast_all("ev", 1)),
              (std::vector<int>{1, 2, 3, 11, 12, 13, 21, 22, 40}));
    // The 10-20-30 chain shows its first step; the 30-before-10 chain ends with its 10 step; the score steps
    // show the lower score whatever their counts.
    EXPECT_EQ(areaIds(events->getEventAreaMissionMast("ev", 1)), (std::vector<int>{1, 12, 13, 22, 40}));

    // Achieved steps stay beside the chain's next open step.
    ASSERT_TRUE(progress("eventAreaMissionProgress", "[" + row("eventAreaMissionId", 1, 10) + "]"));
    EXPECT_EQ(areaIds(events->getEventAreaMissionMast("ev", 1)), (std::vector<int>{1, 2, 12, 13, 22, 40}));
    ASSERT_TRUE(progress("eventAreaMissionProgress", "[" + row("eventAreaMissionId", 2, 25) + "]"));
    EXPECT_EQ(areaIds(events->getEventAreaMissionMast("ev", 1)), (std::vector<int>{1, 2, 3, 12, 13, 22, 40}));

    EXPECT_TRUE(events->getEventAreaMissionMast("ev", 3).empty()); // no area-open row
    EXPECT_EQ(areaIds(events->getEventAreaMissionMastFromMapId(9)), (std::vector<int>{50}));
    EXPECT_EQ(events->getEventAreaOpenMastWithMapId(8)->eventSubId, 2);
    EXPECT_EQ(events->getEventAreaOpenMastWithMapId(99), nullptr);
}

TEST_F(EventInfoMissionTest, ProgressRepliesUpdateInPlaceAndMalformedOnesChangeNothing)
{
    ASSERT_TRUE(progress("eventAreaMissionProgress", "[" + row("eventAreaMissionId", 1, 4, 0, 1) + "]"));
    const EventAllAreaMissionData* record = events->getEventAreaMissionData(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getIsJustAchieved(), 1);
    ASSERT_TRUE(progress("eventAreaMissionProgress", "[" + row("eventAreaMissionId", 1, 6) + "]"));
    EXPECT_EQ(events->getEventAreaMissionData(1), record);
    EXPECT_EQ(record->getCurrentCount(), 6);
    // A just-achieved mission goes to the ticker with its text; one without a master row gets its record
    // and no announcement.
    NoticeInfo* notices = NoticeInfo::getInstance();
    ASSERT_NE(notices->getFrontAnnouncData(), nullptr);
    EXPECT_EQ(notices->getFrontAnnouncData()->getMessage(), "ten");
    EXPECT_EQ(notices->getFrontAnnouncData()->getType(), AnnounceData::TYPE_MISSION);
    notices->clearAnnounceDataList();
    ASSERT_TRUE(progress("eventAreaMissionProgress", "[" + row("eventAreaMissionId", 777, 1, 0, 1) + "]"));
    EXPECT_NE(events->getEventAreaMissionData(777), nullptr);
    EXPECT_EQ(notices->getFrontAnnouncData(), nullptr);

    for (const std::string& bad :
         {std::string(R"([{"eventAreaMissionId":1,"currentCount":99}])"),
          std::string(R"({"eventAreaMissionId":1})"), "[" + row("eventAreaMissionId", 2, 1) + ",7]"}) {
        EXPECT_FALSE(progress("eventAreaMissionProgress", bad)) << bad;
        EXPECT_EQ(record->getCurrentCount(), 6);
        EXPECT_EQ(events->getEventAreaMissionData(2), nullptr);
    }
    ASSERT_TRUE(progress("eventAllAreaMissionProgress", "[" + row("eventAllAreaMissionId", 1, 5) + "]"));
    EXPECT_EQ(events->getEventAllAreaMissionData(1)->getCurrentCount(), 5);
    EXPECT_FALSE(progress("eventAllAreaMissionProgress", R"([{"eventAllAreaMissionId":"1"}])"));
}

TEST_F(EventInfoMissionTest, RewardsWaitingAndAreasClaimed)
{
    // The area of the kind-1 record is area 7.
    EXPECT_FALSE(events->isExistAreaMissionReward("ev", 1));
    EXPECT_FALSE(events->isAreaMissionComplete("ev", 1));
    ASSERT_TRUE(progress("eventAreaMissionProgress", "[" + row("eventAreaMissionId", 1, 10) + "," +
                                                         row("eventAreaMissionId", 50, 5) + "]"));
    EXPECT_TRUE(events->isExistAreaMissionReward("ev", 1));
    EXPECT_FALSE(events->isExistAreaMissionReward("ev", 4)); // no record of that kind

    // Claiming every listed mission of the area completes it.
    std::string rows = "[";
    for (int id : {1, 2, 3, 11, 12, 13, 21, 22, 40})
        rows += row("eventAreaMissionId", id, 99, 1) + (id == 40 ? "]" : ",");
    ASSERT_TRUE(progress("eventAreaMissionProgress", rows));
    EXPECT_FALSE(events->isExistAreaMissionReward("ev", 1));
    EXPECT_TRUE(events->isAreaMissionComplete("ev", 1));

    // An area without missions is never complete.
    EXPECT_FALSE(events->isAreaMissionComplete("lone", 1));
}

TEST_F(EventInfoMissionTest, AllAreaGroupsStayOpenADayAfterTheirSubEvent)
{
    // Group 2's sub-event ended exactly a day ago: still open; a millisecond later it is closed.
    EXPECT_TRUE(events->isEventAllAreaMissionGroup("ev", 1));
    EXPECT_TRUE(events->isEventAllAreaMissionGroup("ev", 2));
    EXPECT_EQ(allAreaIds(events->getEventAllAreaMissionMast_all("ev")), (std::vector<int>{1, 2, 3, 4}));
    // Group 1 chains counts 5 and 15 and shows the first; group 2's mission of the same kind is its own
    // chain.
    EXPECT_EQ(allAreaIds(events->getEventAllAreaMissionMast("ev")), (std::vector<int>{1, 3, 4}));
    nowMs += 1;
    EXPECT_FALSE(events->isEventAllAreaMissionGroup("ev", 2));
    EXPECT_EQ(allAreaIds(events->getEventAllAreaMissionMast_all("ev")), (std::vector<int>{1, 2, 4}));

    // Rewards of open groups wait only while the event carries all-area missions (kind 6, 15 or 9).
    ASSERT_TRUE(progress("eventAllAreaMissionProgress", "[" + row("eventAllAreaMissionId", 3, 5) + "," +
                                                            row("eventAllAreaMissionId", 1, 4) + "]"));
    EXPECT_FALSE(events->isExistAllAreaMissionReward("ev")); // group 2 closed, mission 1 short of 5
    ASSERT_TRUE(progress("eventAllAreaMissionProgress", "[" + row("eventAllAreaMissionId", 1, 5) + "]"));
    EXPECT_TRUE(events->isExistAllAreaMissionReward("ev"));
    applyEvents(eventList({eventElement("ev", 1, 1, nowMs - DAY_MS, nowMs + DAY_MS)}));
    EXPECT_FALSE(events->isExistAllAreaMissionReward("ev"));

    // Completions raise the group's count-completions mission, created on first use.
    events->addAllAreaMissionCompleteCount("ev", 1, 2);
    events->addAllAreaMissionCompleteCount("ev", 1, 1);
    EXPECT_EQ(events->getEventAllAreaMissionData(4)->getCurrentCount(), 3);
    events->addAllAreaMissionCompleteCount("ev", 2, 1); // closed group: nothing
    EXPECT_EQ(events->getEventAllAreaMissionData(3)->getCurrentCount(), 5);
}

TEST_F(EventInfoMissionTest, CompletionsFlagsCacheAndBoostCharacters)
{
    events->addAreaMissionCompleteCount("ev", 1, 2);
    EXPECT_EQ(events->getEventAreaMissionData(40)->getCurrentCount(), 2);
    EXPECT_EQ(events->getEventAreaMissionData(40)->getIsJustAchieved(), 0);
    events->addAreaMissionCompleteCount("ev", 1, 3);
    EXPECT_EQ(events->getEventAreaMissionData(40)->getCurrentCount(), 5);
    events->addAreaMissionCompleteCount("ev", 2, 3); // area 8 has no such mission
    EXPECT_EQ(events->getEventAreaMissionData(40)->getCurrentCount(), 5);

    // Flags of the first area: 3 stars is the flag, 2 is not.
    EventStageInfo* stages = EventStageInfo::getInstance();
    stages->addPlayerStageData(1001, 100, 3, 0);
    stages->addPlayerStageData(1002, 100, 2, 0);
    stages->addPlayerStageData(1003, 100, 4, 0);
    int total = -1;
    EXPECT_EQ(events->getFlagClearNum(total, "ev"), 1);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(events->getFlagClearNum(total, "none"), 0);
    EXPECT_EQ(total, 0);

    const std::vector<const AreaMissionMast*> cached = events->getEventAreaMission(9);
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0]->areaMissionId, 50);
    EXPECT_EQ(events->getEventAreaMission(7).size(), 9u); // rebuilt for the other map

    // Before the latter half only display orders 1, 3 to 6 and 10 can be chosen; after it 1 to 10.
    auto pomus = [this](bool latter) {
        std::vector<int> ids;
        for (const EventAreaBoostPomuMast* r : events->getEventAreaBoostPomuMast("ev", latter))
            ids.push_back(r->pomuId);
        return ids;
    };
    EXPECT_EQ(pomus(false), (std::vector<int>{11, 13, 20}));
    EXPECT_EQ(pomus(true), (std::vector<int>{11, 12, 13, 17, 20}));
    EXPECT_EQ(events->getEventAreaBoostPomuMast(12, "ev", false), nullptr);
    EXPECT_TRUE(events->isEventAreaBoostPomuMaxScore(events->getEventAreaBoostPomuMast(12, "ev", true)));
    EXPECT_FALSE(events->isEventAreaBoostPomuMaxScore(events->getEventAreaBoostPomuMast(17, "ev", true)));
    EXPECT_FALSE(events->isEventAreaBoostPomuMaxScore(nullptr));
    // The play's last event; its first area's highest stage opens with the event, so the latter half is open.
    GameManager::getInstance()->getGameData()->setLastEventId("ev");
    EXPECT_NE(events->getEventAreaBoostPomuMast(17), nullptr);
}

} // namespace
