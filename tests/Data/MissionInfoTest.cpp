// The mission holder: area missions for the dialog, companion missions of my map, notices of daily
// missions just achieved, reward events by map kind, and the power daily missions with their marks.

#include "DataTestBase.h"

#include "App/PlayerData.h"
#include "Data/DinnerMissionInfo.h"
#include "Data/MissionInfo.h"
#include "Master/AreaMissionMast.h"
#include "Master/OtomoPomuMissionMast.h"

#include <memory>
#include <vector>

namespace {

using datatest::DataTestBase;

// Drives the mission holder with a small master, a player the tests change and JSON replies, and
// checks what each list, notice or mark then reads. SetUp sets the master and gives the game
// manager a player, since the dialog and companion lists combine master rows with that player's
// progress. Reward events are read against nowMs, which the test moves by hand. Area 1 holds three
// missions of one kind, while area 2 mixes two score targets with a pair of equal counts, so the
// selection rules show separately.
const char* const MISSION_MASTER = R"({"masterData":{
    "MastAreaMission":[
        {"areaMissionId":1,"areaMapId":1,"missionType":100,"count":10},
        {"areaMissionId":2,"areaMapId":1,"missionType":100,"count":5},
        {"areaMissionId":3,"areaMapId":1,"missionType":100,"count":7},
        {"areaMissionId":4,"areaMapId":2,"missionType":1300,"targetId":101,"targetScore":900},
        {"areaMissionId":5,"areaMapId":2,"missionType":1300,"targetId":102,"targetScore":500},
        {"areaMissionId":6,"areaMapId":2,"missionType":1300,"targetId":101,"targetScore":800},
        {"areaMissionId":7,"areaMapId":2,"missionType":200,"count":3},
        {"areaMissionId":8,"areaMapId":2,"missionType":200,"count":3}],
    "MastOtomoPomuMission":[
        {"otomoPomuMissionId":3,"targetMapIdMin":1,"targetMapIdMax":3},
        {"otomoPomuMissionId":1,"targetMapIdMin":3,"targetMapIdMax":5},
        {"otomoPomuMissionId":2,"targetMapIdMin":4,"targetMapIdMax":9}],
    "MastPowerDailyMission":[{"missionId":1,"targetCount":3},{"missionId":2,"targetCount":2}]
}})";

class MissionInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(masterDocument, MISSION_MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(masterDocument));
        missions = MissionInfo::getInstance();
        auto me = std::make_unique<PlayerData>();
        // Taken before the move: ownership passes to the game manager and me is null afterwards,
        // while this raw pointer lets the tests change the same player.
        player = me.get();
        GameManager::getInstance()->setMyPlayerData(std::move(me));
        loadFixture(progress, "replies/mission_progress.json");
    }

    // Marks an area mission as finished the way the dialog reads it, by isReceivedReward;
    // currentCount is not touched.
    void finish(int areaMissionId)
    {
        PlayerAreaMissionData record;
        record.areaMissionId = areaMissionId;
        record.isReceivedReward = 1;
        player->setAreaMissionData(record);
    }

    // Keeps the order in which the holder returns the rows, so the expected lists check that order
    // too.
    std::vector<int> dialogIds(int areaMapId) const
    {
        std::vector<int> ids;
        for (const AreaMissionMast* row : missions->getAreaMissionForDialog(areaMapId))
            ids.push_back(row->areaMissionId);
        return ids;
    }

    rapidjson::Document masterDocument;
    rapidjson::Document progress;
    MissionInfo* missions = nullptr;
    PlayerData* player = nullptr;
};

// The dialog shows an area's rewarded missions and, from the rest, the one with the lowest goal of
// each kind. In area 1 the goals are 10, 5 and 7, so mission 2 shows; once 1 and 2 are finished,
// mission 3 becomes the open one. In area 2 target 101 has scores 900 and 800, so 6 wins over 4;
// target 102 has only mission 5; missions 7 and 8 both ask for 3, so the earlier row stays.
TEST_F(MissionInfoTest, TheDialogListsFinishedMissionsAndTheLowestOpenOneOfEachKind)
{
    EXPECT_EQ(dialogIds(1), (std::vector<int>{2})) << "counts 10, 5, 7: only the 5";
    finish(1);
    EXPECT_EQ(dialogIds(1), (std::vector<int>{1, 2}));
    finish(2);
    EXPECT_EQ(dialogIds(1), (std::vector<int>{1, 2, 3}));

    // Target-score missions compare within one target; equal counts keep the first.
    EXPECT_EQ(dialogIds(2), (std::vector<int>{5, 6, 7}));
    PlayerAreaMissionData started;
    started.areaMissionId = 7;
    started.currentCount = 2;
    player->setAreaMissionData(started);
    EXPECT_EQ(dialogIds(2), (std::vector<int>{5, 6, 7})) << "progress without the reward is not finished";
    EXPECT_TRUE(dialogIds(3).empty());
}

// A companion mission is active while my unlocked map lies between targetMapIdMin and
// targetMapIdMax, both ends included. Map 3 is the top of mission 3's range (1 to 3) and the
// bottom of mission 1's (3 to 5), so both are active; map 10 is above the highest end, 9. The
// master gives the rows as 3, 1, 2, but they come back by ascending id.
TEST_F(MissionInfoTest, CompanionMissionsHoldMyLastUnlockedMapInTheirRange)
{
    struct Case
    {
        int mapId;
        std::vector<int> ids;
    };
    const Case cases[] = {{0, {}}, {1, {3}}, {3, {1, 3}}, {5, {1, 2}}, {9, {2}}, {10, {}}};
    for (const Case& c : cases) {
        player->setUnlockedMapId(c.mapId);
        std::vector<int> ids;
        for (const OtomoPomuMissionMast* row : missions->getActiveOtomoPomuMissionMastList())
            ids.push_back(row->otomoPomuMissionId);
        EXPECT_EQ(ids, c.ids) << c.mapId;
    }
}

// The filled-in name must not be searched for tags again. Replacing name first and then count in
// the result would turn "Use name count times" with "Discount Ticket" into "Use Dis5 Ticket count
// times". Tags need no word borders, as "namecount" shows, and either tag may be absent.
TEST_F(MissionInfoTest, MissionTextsFillTheFirstNameAndCountTagsOfTheMasterText)
{
    struct Case
    {
        const char* text;
        const char* name;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"Use name count times", "Discount Ticket", 5, "Use Discount Ticket 5 times"},
        {"count times with name", "Discount Ticket", 5, "5 times with Discount Ticket"},
        {"Clear name count times, name!", "Hana", 3, "Clear Hana 3 times, name!"},
        {"Clear count stages, count!", "Hana", 3, "Clear 3 stages, count!"},
        {"Feed name count times", "Surname Cake", 2, "Feed Surname Cake 2 times"},
        {"Feed count times: name", "Count name", 2, "Feed 2 times: Count name"},
        {"namecount", "count", 7, "count7"},
        {"Tap count pieces", "name", 12, "Tap 12 pieces"},
        {"Meet name", "count", 4, "Meet count"},
        {"Nothing to fill", "Hana", 1, "Nothing to fill"},
        {"", "Hana", 1, ""},
        {"Use name count times", "", -3, "Use  -3 times"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MissionInfo::getDailyMissionText(c.text, c.name, c.count), c.expected);
        EXPECT_EQ(DinnerMissionInfo::getDailyMissionText(c.text, c.name, c.count), c.expected);
    }
}

// getNotice removes the record it returns, which is what ends the loop below.
TEST_F(MissionInfoTest, NoticesOfJustAchievedMissionsComeOutLowestSequenceFirst)
{
    missions->addNoticeFromJson(progress);
    missions->addNoticeFromJson(progress); // a second reply with the same lots adds nothing
    std::vector<int64_t> seqs;
    while (!missions->isNoticeEmpty())
        seqs.push_back(missions->getNotice().dailyMissionLotSeq);
    EXPECT_EQ(seqs, (std::vector<int64_t>{5, 20, 30}));
    EXPECT_EQ(missions->getNotice().dailyMissionLotSeq, 0) << "an empty list gives an empty record";

    DailyMissionData data;
    data.dailyMissionLotSeq = 40;
    data.count = 1;
    // Both records have lot sequence 40; the later one with count 2 neither replaces the first nor
    // comes out before it.
    missions->addNotice(0, data);
    data.count = 2;
    missions->addNotice(3, data);
    EXPECT_EQ(missions->getNotice().count, 1);
}

TEST_F(MissionInfoTest, RewardEventsAreValidFromStartToEndInclusivePerMapKind)
{
    missions->setDailyMissionRewardEventFromJson(progress);
    const DailyMissionRewardEventData* common = missions->getValidDailyMissionRewardEventData(0);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->getDailyMissionRewardEventSeq(), 8) << "seq 3 ended a millisecond ago";
    EXPECT_EQ(missions->getValidDailyMissionRewardEventData(1), common) << "every kind but 3 shares the map";
    const DailyMissionRewardEventData* dinner = missions->getValidDailyMissionRewardEventData(3);
    ASSERT_NE(dinner, nullptr);
    EXPECT_EQ(dinner->getDailyMissionRewardEventSeq(), 4) << "ends exactly now";

    // The reply's sequence 3 had already ended, so this entry gives that number a period around
    // now; with 8 open as well, 3 is returned.
    missions->addDailyMissionRewardEventData(0, 3, nowMs - 10, nowMs + 10);
    EXPECT_EQ(missions->getValidDailyMissionRewardEventData(0)->getDailyMissionRewardEventSeq(), 3);
    nowMs += 1001;
    EXPECT_EQ(missions->getValidDailyMissionRewardEventData(0), nullptr);
    EXPECT_EQ(missions->getValidDailyMissionRewardEventData(3), nullptr);

    rapidjson::Document other;
    parse(other, R"({"dailyMissionRewardEventList":[]})");
    missions->setDailyMissionRewardEventFromJson(other);
    // The clock goes back to where the reply's events were open; without this, the null below
    // could come from the period and not from the replaced list.
    nowMs -= 1001;
    EXPECT_EQ(missions->getValidDailyMissionRewardEventData(0), nullptr) << "replaced by the empty list";
    EXPECT_NE(missions->getValidDailyMissionRewardEventData(3), nullptr)
        << "the dinner list was not in the reply";
}

// A mark set by one reply survives a later reply with isJustAchieved 0. The clear call takes it
// away, and after that the same reply leaves it off.
TEST_F(MissionInfoTest, AJustAchievedMarkStaysAcrossRepliesUntilTheDialogClearsIt)
{
    missions->setEventPowerDailyMissionFromJson(progress);
    EXPECT_TRUE(missions->getPowerDailyMissionOpen());
    EXPECT_EQ(missions->getEventPowerDailyMissionData(1)->getIsJustAchieved(), 1);
    EXPECT_TRUE(missions->existEventPowerDailyMissionJustAchieved());
    EXPECT_FALSE(missions->isCompleteEventPowerDailyMission()) << "mission 2 is at 1 of 2";

    rapidjson::Document next;
    parse(next, R"({"powerDailyMissionOpen":0,"powerDailyMissionProgress":[
        {"missionId":1,"currentCount":3,"isJustAchieved":0},{"missionId":2,"currentCount":2,"isJustAchieved":0},
        {"missionId":9,"currentCount":0,"isJustAchieved":0}]})");
    // The counts now reach the master's targets, 3 of 3 and 2 of 2, so the set is complete
    // although the reply also reports mission 9 at 0.
    missions->setEventPowerDailyMissionFromJson(next);
    EXPECT_FALSE(missions->getPowerDailyMissionOpen());
    EXPECT_EQ(missions->getEventPowerDailyMissionData(1)->getIsJustAchieved(), 1) << "the mark stays";
    EXPECT_EQ(missions->getEventPowerDailyMissionData(2)->getCurrentCount(), 2);
    EXPECT_TRUE(missions->isCompleteEventPowerDailyMission()) << "mission 9 has no row and does not count";

    missions->clearEventPowerDailyMissionJustAchievedData();
    EXPECT_FALSE(missions->existEventPowerDailyMissionJustAchieved());
    missions->setEventPowerDailyMissionFromJson(next);
    EXPECT_FALSE(missions->existEventPowerDailyMissionJustAchieved()) << "cleared marks do not come back";

    missions->clearEventPowerDailyMissionDataMap();
    EXPECT_FALSE(missions->isCompleteEventPowerDailyMission()) << "no records";
}

// The same rule without JSON: the count is overwritten (1, then 2), while a mark of 0 does not
// lower a mark of 1.
TEST_F(MissionInfoTest, ARecordKeepsItsMarkUnlessTheNewReportSetsIt)
{
    missions->addEventPowerDailyMissionData(4, 1, 1);
    missions->addEventPowerDailyMissionData(4, 2, 0);
    EXPECT_EQ(missions->getEventPowerDailyMissionData(4)->getCurrentCount(), 2);
    EXPECT_EQ(missions->getEventPowerDailyMissionData(4)->getIsJustAchieved(), 1);
    EXPECT_EQ(missions->getEventPowerDailyMissionData(5), nullptr);
}

TEST_F(MissionInfoTest, PowerMissionIdListsAreReplacedTogether)
{
    // 77 is in the list beforehand, so the check fails if the reply is appended instead of
    // replacing the list.
    missions->addPowerDailyMissionId(77);
    missions->setPowerDailyMissionIdListFromJson(progress);
    EXPECT_EQ(missions->getPowerDailyMissionIdList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(missions->getNextDayPowerDailyMissionIdList(), (std::vector<int>{3}));
    rapidjson::Document none;
    // missionIdList is a string here and not an array, so the earlier ids stay.
    parse(none, R"({"missionIdList":"x"})");
    missions->setPowerDailyMissionIdListFromJson(none);
    EXPECT_EQ(missions->getPowerDailyMissionIdList(), (std::vector<int>{1, 2}));
}

} // namespace
