// The dinner map: my records and stage ids from the dinner player data, star challenges, results, unlock
// materials, area missions, map pouches fetched once per period, and the great flag on the dinner map.

#include "DataTestBase.h"

#include "App/GameData.h"
#include "Data/DinnerInfo.h"
#include "Data/AnnounceData.h"
#include "Data/DinnerMissionInfo.h"
#include "Data/MapInfo.h"
#include "Data/NoticeInfo.h"
#include "Http/HttpInfo.h"
#include "Http/HttpProtocol.h"
#include "Master/DinnerAreaMissionMast.h"
#include "Master/DinnerStageMast.h"
#include "Master/DinnerStageStarChallengeMast.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;

// Dinner stages 1001 and 1002 lie on map 100001, 1003 on map 100002. Area 100001's missions: counts 10, 5, 7
// of one kind, and the count of completions.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastDinnerStage":[{"stageId":1001,"mapId":100001},{"stageId":1002,"mapId":100001},{"stageId":1003,"mapId":100002}],
  "MastDinnerStageStarChallenge":[{"stageId":1001,"challengeId":1},{"stageId":1001,"challengeId":2}],
  "MastDinnerAreaMission":[
    {"areaMissionId":1,"missionType":100,"areaMapId":100001,"count":10,"missionText":"ten"},
    {"areaMissionId":2,"missionType":100,"areaMapId":100001,"count":5},
    {"areaMissionId":3,"missionType":100,"areaMapId":100001,"count":7},
    {"areaMissionId":4,"missionType":9100,"areaMapId":100001,"count":3},
    {"areaMissionId":5,"missionType":1300,"areaMapId":100002,"targetId":1,"targetScore":50},
    {"areaMissionId":6,"missionType":1300,"areaMapId":100002,"targetId":2,"targetScore":40}]
}})";

// Reduces rows to their ids in the order given, so that comparing with a plain list checks both
// the choice of rows and their order.
std::vector<int> missionIds(const std::vector<const DinnerAreaMissionMast*>& rows)
{
    std::vector<int> ids;
    for (const DinnerAreaMissionMast* row : rows)
        ids.push_back(row->areaMissionId);
    return ids;
}

// Drives the dinner holder in three ways: whole player data replies, direct adds to single stores,
// and the pouch request with its reply. Stage progress follows from the cleared records, the stage
// rows of the master and the last unlocked map. The pouch tests also watch the request queue of
// the HTTP client and move nowMs across period limits.
class DinnerInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(master, MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        dinner = DinnerInfo::getInstance();
        http = HttpInfo::getInstance();
        // The tests check the whole queue for its size, so it has to start empty.
        http->clearRequestQueue();
    }

    // Returns the reader's verdict, so a test can expect a refusal; a syntax error in the test's
    // own JSON fails separately.
    bool playerData(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return dinner->setDinnerPlayerDataFromJson(document);
    }

    DinnerInfo* dinner = nullptr;
    HttpInfo* http = nullptr;
};

TEST_F(DinnerInfoTest, ThePlayerDataReplyRefillsEveryStore)
{
    ASSERT_TRUE(playerData(R"({"lastUnlockedDinnerMapId":100001,
        "dinnerStageList":[{"stageId":1001,"score":50,"isClear":1,"continueCount":0},
                           {"stageId":1002,"score":0,"isClear":0,"continueCount":2}],
        "dinnerAreaMissionProgress":[{"areaMissionId":1,"currentCount":10,"isReceivedReward":0,"isJustAchieved":1}],
        "dinnerStageStarChallengeMissionProgress":[{"stageId":1001,"starChallengeIdList":[2]},
                                                   {"stageId":1002,"starChallengeIdList":[]}],
        "dinnerMapUnlockMaterialCountList":[{"mapId":100002,"count":3}]})"));
    // 1001 is the only cleared record. The next stage, 1002, lies on the same unlocked map and
    // therefore becomes the stage in progress.
    EXPECT_EQ(dinner->getClearedStageId(), 1001);
    EXPECT_EQ(dinner->getProgressStageId(), 1002);
    EXPECT_EQ(dinner->getStageClearCount(), 1);
    // The cleared getter hides a record that is not cleared, while the plain getter on the next
    // line still returns it.
    EXPECT_EQ(dinner->getPlayerClearedStageData(1002), nullptr);
    EXPECT_EQ(dinner->getPlayerStageData(1002)->continueCount, 2);
    // The reply lists the challenges still open, and the count is three less their number: one
    // open id gives 2, although the master holds only two rows for this stage.
    EXPECT_EQ(dinner->getStageStarChallengeMissionClearCount(1001), 2);
    EXPECT_EQ(dinner->getStageStarChallengeMissionClearCount(1002), 3); // an empty open list
    EXPECT_EQ(dinner->getStageStarChallengeMissionClearCount(1003), 0); // no record, no list
    EXPECT_TRUE(dinner->isMapUnlockMaterialCompleted(100002));
    // Mission 1 stands at 10 of 10 and its reward has not been received.
    EXPECT_TRUE(dinner->hasUnreceiveClearAreaMission(100001));
    // The just-achieved mission goes to the ticker with its text.
    ASSERT_NE(NoticeInfo::getInstance()->getFrontAnnouncData(), nullptr);
    EXPECT_EQ(NoticeInfo::getInstance()->getFrontAnnouncData()->getMessage(), "ten");

    // A malformed reply leaves every store as it was.
    for (const char* bad :
         {R"({"dinnerStageList":[{"stageId":1003,"score":1}]})",
          R"({"dinnerStageStarChallengeMissionProgress":[{"stageId":1001,"starChallengeIdList":["x"]}]})",
          R"({"dinnerMapUnlockMaterialCountList":{"mapId":1}})"}) {
        // The bad replies are a stage row without isClear and continueCount, a text where a
        // challenge id belongs, and an object in place of a list. The stores checked below must
        // keep the values of the first reply after each.
        EXPECT_FALSE(playerData(bad)) << bad;
        EXPECT_EQ(dinner->getClearedStageId(), 1001);
        EXPECT_EQ(dinner->getStageStarChallengeMissionClearCount(1001), 2);
        EXPECT_EQ(dinner->getMapUnlockMaterialCount(100002), 3);
    }

    // The next reply leaves nothing of the last; the next map's stage waits for its unlock.
    ASSERT_TRUE(playerData(R"({"dinnerStageList":[{"stageId":1002,"score":9,"isClear":1,"continueCount":0}],
        "dinnerMapUnlockMaterialCountList":[{"mapId":100002,"count":2}]})"));
    // Stage 1001 is not in the new reply, so its record is gone rather than merged with the new
    // list.
    EXPECT_EQ(dinner->getPlayerStageData(1001), nullptr);
    EXPECT_EQ(dinner->getClearedStageId(), 1002);
    EXPECT_EQ(dinner->getProgressStageId(), 1002); // 1003 lies on the locked map 100002
    EXPECT_EQ(dinner->getAreaMissionData(1), nullptr);
    EXPECT_EQ(dinner->getStageStarChallengeMissionProgress(1001), nullptr);
    EXPECT_FALSE(dinner->isMapUnlockMaterialCompleted(100002));
    // The same cleared stage with map 100002 unlocked moves progress on to 1003.
    ASSERT_TRUE(playerData(R"({"lastUnlockedDinnerMapId":100002,
        "dinnerStageList":[{"stageId":1002,"score":9,"isClear":1,"continueCount":0}]})"));
    EXPECT_EQ(dinner->getProgressStageId(), 1003);
}

TEST_F(DinnerInfoTest, StageIdsFromTheFirstStage)
{
    // Cleared stage 0: the first dinner stage, when its map is unlocked.
    dinner->setUnlockedMapId(100000);
    // Works out the progress stage from the cleared stage and the unlocked map. The first stage
    // lies on map 100001, so with 100000 unlocked there is none and the id is 0.
    dinner->updateStageId();
    EXPECT_EQ(dinner->getProgressStageId(), 0);
    dinner->setUnlockedMapId(100001);
    dinner->updateStageId();
    EXPECT_EQ(dinner->getProgressStageId(), 1001);
    EXPECT_TRUE(dinner->isUnlockedStage(1003));
    EXPECT_FALSE(dinner->isGreatFlagCompleted(100001));
    // 1002 is last on its map because the next stage, 1003, belongs to map 100002.
    EXPECT_TRUE(dinner->isLastStageAtSameMap(1002));
    EXPECT_FALSE(dinner->isLastStageAtSameMap(1001));
    // Stage 0 stands for nothing cleared, so the first row follows it.
    EXPECT_EQ(dinner->getNextStageMast(0)->stageId, 1001);
    EXPECT_EQ(dinner->getDinnerStageStarChallengeMast(1001, 2)->challengeId, 2);
    EXPECT_EQ(dinner->getDinnerStageStarChallengeMast(1001, 3), nullptr);
}

TEST_F(DinnerInfoTest, StarChallengesResultsAndMaterials)
{
    dinner->addPlayerStageData(1001, 1, 1, 0);
    dinner->addPlayerStageData(1002, 1, 1, 0);
    dinner->addStageStarChallengeMissionProgress(1001, 2);
    dinner->addStageStarChallengeMissionProgress(1001, 2); // once
    EXPECT_EQ(dinner->getStageStarChallengeMissionProgress(1001)->size(), 1u);
    int count = 0;
    // Stage 1001 has one challenge open and gives 2, and 1002 is recorded with none open and gives
    // 3, together 5. The second argument is filled by the call.
    EXPECT_EQ(dinner->getMapStarChallengeMissionClearCount(100001, count), 5);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(dinner->getMapStarChallengeMissionClearCountTotal(), 5);
    // Five of the six stars that two stages can give.
    EXPECT_FALSE(dinner->isStarCompleted(100001));
    EXPECT_TRUE(dinner->isStarCompleted(100009)); // a map without stages
    // Four open ids would make 3 - 4 = -1, so the count has to stop at 0.
    for (int id : {1, 2, 3, 4})
        dinner->addStageStarChallengeMissionProgress(1002, id);
    EXPECT_EQ(dinner->getStageStarChallengeMissionClearCount(1002), 0); // never below 0

    // Results of another stage replace the stored ones; the same stage's add up.
    StageChallengeMissionResultData result;
    // One object is refilled for every add. The just-achieved count of 1 further down, from one
    // result with the flag false and one with it true, shows that the list keeps copies.
    result.set(1, true, true, 511, 10);
    dinner->addStageChallengeMissionResult(1001, result);
    result.set(2, true, false, 511, 10);
    dinner->addStageChallengeMissionResult(1002, result);
    // The result for 1001 was dropped when the first one for 1002 arrived. The one left has its
    // just-achieved flag false, hence the count of 0.
    EXPECT_EQ(dinner->getStageChallengeMissionResultList().size(), 1u);
    EXPECT_EQ(dinner->getStageChallengeMissionResultJustAchievedCount(), 0);
    result.set(3, true, true, 511, 10);
    dinner->addStageChallengeMissionResult(1002, result);
    EXPECT_EQ(dinner->getStageChallengeMissionResultList().size(), 2u);
    EXPECT_EQ(dinner->getStageChallengeMissionResultJustAchievedCount(), 1);
    // Clearing resets the stage id too, not only the list.
    dinner->clearStageChallengeMissionResult();
    EXPECT_EQ(dinner->getStageChallengeMissionResultStageId(), 0);

    dinner->addMapUnlockMaterial(100002, 2);
    EXPECT_FALSE(dinner->isMapUnlockMaterialCompleted(100002));
    dinner->addMapUnlockMaterial(100002, 3);
    EXPECT_TRUE(dinner->isMapUnlockMaterialCompleted(100002));
    EXPECT_EQ(dinner->getMapUnlockMaterialCount(5), 0);
}

TEST_F(DinnerInfoTest, AreaMissionsAndTheDialogList)
{
    const DinnerMissionInfo* missions = DinnerMissionInfo::getInstance();
    EXPECT_EQ(missionIds(missions->getAreaMission(100001)), (std::vector<int>{1, 2, 3, 4}));
    // Of one kind still open only the lowest count shows.
    EXPECT_EQ(missionIds(missions->getAreaMissionForDialog(100001)), (std::vector<int>{2, 4}));
    // Mission 1 is now received and shows again. Among the open ones of its kind, mission 2 with
    // count 5 still hides mission 3 with count 7, and mission 4 is of another kind.
    dinner->addAreaMissionData(1, 10, 1, 0);
    EXPECT_EQ(missionIds(missions->getAreaMissionForDialog(100001)), (std::vector<int>{1, 2, 4}));
    // Score missions of different targets all show.
    EXPECT_EQ(missionIds(missions->getAreaMissionForDialog(100002)), (std::vector<int>{5, 6}));

    EXPECT_FALSE(dinner->isAreaMissionComplete(100001));
    EXPECT_TRUE(dinner->isAreaMissionComplete(100009)); // an area without missions
    // The two calls add up: 2 and then 1 bring mission 4 to the 3 it needs. Its reward is then the
    // one waiting, as mission 1 is already received.
    dinner->checkAndSetClearLastAreaMission(100001, 2);
    dinner->checkAndSetClearLastAreaMission(100001, 1);
    EXPECT_EQ(dinner->getAreaMissionData(4)->getCurrentCount(), 3);
    EXPECT_TRUE(dinner->hasUnreceiveClearAreaMission(100001));
    // Together with mission 1 this marks every mission of the area as received, with counts well
    // above what they need. The area is then complete and no reward waits.
    for (int id : {2, 3, 4})
        dinner->addAreaMissionData(id, 99, 1, 0);
    EXPECT_TRUE(dinner->isAreaMissionComplete(100001));
    EXPECT_FALSE(dinner->hasUnreceiveClearAreaMission(100001));

    // The words "count" and "name" in the text are replaced by the number and the name. A text
    // without "name" simply leaves the name out.
    EXPECT_EQ(DinnerMissionInfo::getDailyMissionText("play count times as name", "Pomu", 3),
              "play 3 times as Pomu");
    EXPECT_EQ(DinnerMissionInfo::getDailyMissionText("clear count stages", "Pomu", 5), "clear 5 stages");
}

TEST_F(DinnerInfoTest, PouchStagesAreFetchedOncePerPouchPeriod)
{
    // The period began one millisecond ago and ends in one second, so the first call has a reason
    // to ask the server.
    dinner->addMapPouchData(4, 1, nowMs - 1, nowMs + 1000, nowMs + 2000);
    // Counts finished calls. The callback must run whether or not a request is sent, or a caller
    // waiting for it would never go on.
    int done = 0;
    dinner->reqMapPouchStageInfo([&done] { ++done; });
    ASSERT_EQ(http->getRequestQueue().size(), 1u);
    // The queue owns this request, so the pointer must not be used once the queue is cleared
    // below.
    HttpData* request = http->getRequestQueue().front().get();
    EXPECT_EQ(request->protocolId, PROTOCOL_DINNER_MAP_POUCH_STAGE_INFO);
    rapidjson::Document reply;
    parse(reply, R"({"settingFlag":1,"mapPouchDinnerStageList":[{"stageId":1001,"limitDate":)" +
                     std::to_string(nowMs + 500) +
                     R"(,"receivedFlag":0,"rewardList":[{"commodityId":1,"paramId":0,"rewardCount":2}]}]})");
    // The reply is read before the request's callback runs, so the callback finds the new pouch
    // stages in place.
    ASSERT_TRUE(dinner->setMapPouchStageInfoFromJson(reply));
    request->callback(request);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(dinner->getSettingFlag());
    EXPECT_EQ(dinner->getMapPouchStageData(1001)->getMapPouchEventSeq(), 0); // absent sequence
    EXPECT_NE(dinner->getValidMapPouchStageData(1001), nullptr);

    // Opening the dinner map again in the same period sends nothing.
    http->clearRequestQueue();
    dinner->reqMapPouchStageInfo([&done] { ++done; });
    EXPECT_TRUE(http->getRequestQueue().empty());
    EXPECT_EQ(done, 2);
    // Now equals the stage's limit date, and the limit itself no longer counts as valid.
    nowMs += 500;
    EXPECT_EQ(dinner->getValidMapPouchStageData(1001), nullptr);

    // After the period: no request, the pouches emptied.
    nowMs += 1000;
    // The clock is 1500 ms past the start of the test, beyond the pouch's end at 1000.
    dinner->reqMapPouchStageInfo([&done] { ++done; });
    EXPECT_TRUE(http->getRequestQueue().empty());
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(dinner->isMapPouchStageData(1001));
    EXPECT_FALSE(dinner->getSettingFlag());

    // The row has only a stage id and is refused. Parse returns the document itself, so `reply` is
    // reused and its earlier content is gone.
    EXPECT_FALSE(
        dinner->setMapPouchStageInfoFromJson(reply.Parse(R"({"mapPouchDinnerStageList":[{"stageId":1}]})")));
    dinner->clearAllData();
    EXPECT_EQ(dinner->getMapPouchData(4), nullptr);
}

TEST_F(DinnerInfoTest, TheGreatFlagOnTheDinnerMapAsksTheDinnerRecords)
{
    GameManager* manager = GameManager::getInstance();
    // The last map type makes the manager consult the dinner records for the great flag, so it
    // must be set before asking.
    manager->getGameData()->setLastMapType(MapInfo::DINNER);
    // A dinner record carries its clear flag, never three stars: the great flag is never challengeable.
    dinner->addPlayerStageData(1001, 1, 1, 0);
    dinner->addPlayerStageData(1002, 1, 1, 0);
    EXPECT_FALSE(manager->isChallengeableGreatFlag(1001));
    // The records are emptied first so that the new ones start from nothing. With 3 instead of 1
    // as the third argument for both stages of the map, the same question is answered with true.
    dinner->clearPlayerStageDataList();
    dinner->addPlayerStageData(1001, 1, 3, 0);
    dinner->addPlayerStageData(1002, 1, 3, 0);
    EXPECT_TRUE(manager->isChallengeableGreatFlag(1001));
}

} // namespace
