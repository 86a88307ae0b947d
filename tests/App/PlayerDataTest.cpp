/*
 * Tests the player record against fixed master data and a fixed server reply. SetUp loads both,
 * and each test then changes the record through its methods and compares the results with numbers
 * worked out from that JSON. Time comes from the fixture's nowMs, which tests move by hand, so
 * timers need no waiting. Scores, missions and stage progress combine player values with master
 * rows, so a change in either JSON text shifts expected values in several tests.
 */
#include "App/PlayerData.h"

#include "App/GameData.h"
#include "App/PlayerPomuData.h"
#include "Data/GiftboxData.h"
#include "AppTestBase.h"
#include "Core/EventName.h"

#include "engine/testing/EngineTesting.h"

#include <fstream>
#include <iterator>

namespace {

// Two maps of three stages, two characters (level-up costs of levels 1 and 2), the currency prices of a
// maxed character, an area with two missions (the second closes it), and a boost of character 9 on event
// "ev1".
const char* const MASTER = R"({
  "MastStage": [
    {"stageId": 1, "mapId": 1}, {"stageId": 2, "mapId": 1}, {"stageId": 3, "mapId": 1},
    {"stageId": 4, "mapId": 2}, {"stageId": 5, "mapId": 2}, {"stageId": 6, "mapId": 2}],
  "MastPomu": [
    {"pomuId": 3, "baseScore": 100, "growthScore": 10, "maxLv": 5, "maxSkillLv": 3, "deliverFlag": 2},
    {"pomuId": 9, "baseScore": 200, "growthScore": 20, "maxLv": 2, "maxSkillLv": 2, "deliverFlag": 1}],
  "MastPomuLevelupCost": [{"pomuGrade": 0, "level": 1, "levelupCoin": 300}, {"pomuGrade": 0, "level": 2, "levelupCoin": 350}],
  "MastCommodity": [{"commodityId": 10, "price": 5}, {"commodityId": 20, "price": 700}],
  "MastAreaMission": [
    {"areaMissionId": 11, "areaMapId": 1, "missionType": 1, "count": 3},
    {"areaMissionId": 12, "areaMapId": 1, "missionType": 9100, "count": 2}],
  "MastEventAreaBoostPomu": [{"eventId": "ev1", "pomuId": 9, "boostRate": 150, "dispOrder": 1}]
})";

// A full player-data object: three cleared stages on map 1, map 2 unlocked, two characters of which 3 is
// the first companion, a clover short of full.
const char* const PLAYER = R"({
  "playerId": "p-1", "userName": "Hana", "friendCode": "F123", "myPomuCount": 2, "billingStatus": 1,
  "totalLoginDays": 12, "titleId": 4, "pictureId": 7, "pictureIdFlg": 1,
  "titleIdList": [1, 4], "profilePictureIdList": [7],
  "ruby": 30, "paidRuby": 10, "freeRuby": 20, "coin": 1000, "gachaPoint": 2,
  "clover": 3, "nextCloverRecoveryTime": 1700000060000,
  "dinnerTicketCnt": 1, "itemList": [{"commodityId": 301, "number": 98}, {"commodityId": 401, "number": 2}],
  "unlockedMapId": 2, "lastUnlockedNormalMapId": 2, "currentMapId": 1,
  "stageList": [{"stageId": 1, "score": 900, "star": 5}, {"stageId": 2, "score": 500, "star": 3},
                {"stageId": 3, "score": 300, "star": 1}],
  "playerPomu": [{"pomuId": 3, "level": 2, "skillLevel": 1, "myPomuIndex": 0, "addScore": 5},
                 {"pomuId": 9, "level": 1, "skillLevel": 2, "myPomuIndex": -1}],
  "myPomuIdList": [3],
  "pomuDeckList": [{"deckNo": 1, "myPomuIdList": [9, 3], "backgroundId": 4}],
  "ScoreUpPomuId": 3,
  "playerGachaList": [{"gachaId": 8, "count": 4}],
  "dailyMissionProgress": {"dailyMissionLotSeq": 77, "dailyMissionId": 5, "count": 3, "currentCount": 1,
                           "regDt": 1700000000000},
  "areaMissionProgress": [{"areaMissionId": 11, "currentCount": 3, "isReceivedReward": 0},
                          {"areaMissionId": 12, "currentCount": 0, "isReceivedReward": 0}],
  "mapUnlockKeyList": [{"mapId": 3, "playerId": "f-1", "giftboxSeq": 91},
                       {"mapId": 3, "playerId": "f-2", "giftboxSeq": 92}],
  "nextShareEnableTime": 1700000100000, "NextRollingRecoveryTime": 1700000030500,
  "pomuActivityId": 6, "ticketCount": 2, "pomuActivityExpireDate": 1700009000000
})";

class PlayerDataTest : public apptest::AppTestBase
{
  protected:
    // The order matters: the base fixture comes up first, then the master rows, then the player
    // whose ids refer to those rows.
    void SetUp() override
    {
        AppTestBase::SetUp();
        loadMaster(MASTER);
        me = loadPlayer(PLAYER);
    }

    // Points to the player that loadPlayer filled. The fixture does not delete it.
    PlayerData* me = nullptr;
};

TEST_F(PlayerDataTest, AFullPlayerReplyRebuildsTheRecord)
{
    EXPECT_EQ(me->getPlayerId(), "p-1");
    EXPECT_EQ(me->getUserName(), "Hana");
    EXPECT_EQ(me->getMyPomuCount(), 2);
    EXPECT_EQ(me->getTitleIdList(), (std::vector<int>{1, 4}));
    EXPECT_EQ(me->getRuby(), 30);
    EXPECT_EQ(me->getFreeRuby(), 20);
    EXPECT_EQ(me->getItemNum(301), 98);
    // An item without a record counts as 0, and so does an unknown gacha id below.
    EXPECT_EQ(me->getItemNum(999), 0);
    EXPECT_EQ(me->getClearedStageId(), 3);
    // Stage 3 is the highest cleared stage, and stage 4 lies on map 2, which unlockedMapId 2
    // already opens, so progress moves on to 4.
    EXPECT_EQ(me->getProgressStageId(), 4) << "the next stage's map is unlocked";
    EXPECT_EQ(me->getMyPomuData().getMyPomuIdList(), (std::vector<int>{3}));
    ASSERT_NE(me->getPomuDeckData(1), nullptr);
    EXPECT_EQ(me->getPomuDeckData(1)->pomuIdList, (std::vector<int>{9, 3}));
    EXPECT_EQ(me->getPlayerGachaCount(8), 4);
    EXPECT_EQ(me->getPlayerGachaCount(1), 0);
    EXPECT_EQ(me->getDailyMissionData().dailyMissionLotSeq, 77);
    EXPECT_EQ(me->getMapUnlockKeyCount(3), 2);

    // The next reply replaces everything: nothing of the first is left over.
    loadPlayer(R"({"playerId": "p-1", "coin": 5, "stageList": [{"stageId": 1, "star": 2}]})");
    // The pointer me is not assigned again here, so these checks need the second load to refill
    // the same object.
    EXPECT_EQ(me->getCoin(), 5);
    EXPECT_EQ(me->getRuby(), 0);
    EXPECT_EQ(me->getItemNum(301), 0);
    EXPECT_EQ(me->getPlayerPomuData(3), nullptr);
    EXPECT_TRUE(me->getMyPomuData().getMyPomuIdList().empty());
    EXPECT_EQ(me->getPlayerStageData(2), nullptr);
    EXPECT_EQ(me->getMapUnlockKeyCount(3), 0);
    EXPECT_EQ(me->getUnlockedMapId(), 1) << "a new player's defaults";
}

TEST_F(PlayerDataTest, MalformedPlayerDataGivesANewPlayerWithoutCrashing)
{
    // The inputs cover a root that is not an object, fields and lists of the wrong type, list
    // entries that are not objects, and a text where a number belongs. Each must end in the
    // defaults: empty id, no characters, progress at stage 1.
    for (const char* json :
         {R"([1, 2])", R"({"playerId": 5, "stageList": {"a": 1}, "playerPomu": [7, null]})",
          R"({"itemList": [{"commodityId": "x"}], "myPomuIdList": "nope"})"}) {
        loadPlayer(json);
        EXPECT_EQ(me->getPlayerId(), "") << json;
        EXPECT_EQ(me->getPlayerPomuCount(), 0u) << json;
        EXPECT_EQ(me->getProgressStageId(), 1) << json;
    }
}

TEST_F(PlayerDataTest, AddCommodityKeepsEachHoldingLimit)
{
    // One gain and the holdings expected after it. Paid and free rubies are listed apart because
    // the total must always be their sum: 502 raises the paid part from 10 to 17, 512 raises the
    // free part from 20 to 27, and both give 37.
    struct Case
    {
        int commodity;
        int amount;
        int clover, ruby, paid, free, coin, item301;
    };
    // From clover 3, rubies 30 (10 paid, 20 free), coins 1000, item 301 at 98.
    const Case cases[] = {
        {101, 1, 4, 30, 10, 20, 1000, 98},  {101, 9, 5, 30, 10, 20, 1000, 98}, // clovers capped at 5
        {502, 7, 3, 37, 17, 20, 1000, 98},  {512, 7, 3, 37, 10, 27, 1000, 98},
        {511, 50, 3, 30, 10, 20, 1050, 98}, {301, 1, 3, 30, 10, 20, 1000, 99},
        {301, 2, 3, 30, 10, 20, 1000, 98}, // would pass 99: nothing
        {777, 5, 3, 30, 10, 20, 1000, 98}, // unknown: nothing
    };
    for (const Case& c : cases) {
        // Reloading before each case keeps gains from adding up, so every row can be read on its
        // own. It also shows two ways to meet a limit: 3 + 9 clovers are cut to 5, while 98 + 2 of
        // item 301 is refused as a whole.
        me = loadPlayer(PLAYER);
        me->addCommodity(c.commodity, c.amount);
        EXPECT_EQ(me->getClover(), c.clover) << c.commodity;
        EXPECT_EQ(me->getRuby(), c.ruby) << c.commodity;
        EXPECT_EQ(me->getPaidRuby(), c.paid) << c.commodity;
        EXPECT_EQ(me->getFreeRuby(), c.free) << c.commodity;
        EXPECT_EQ(me->getCoin(), c.coin) << c.commodity;
        EXPECT_EQ(me->getItemNum(301), c.item301) << c.commodity;
    }
    // The last case changed nothing, so gacha points still stand at 2 from the reply, and 2 + 3
    // gives 5.
    me->addCommodity(503, 3);
    EXPECT_EQ(me->getGachaPoint(), 5);
}

TEST_F(PlayerDataTest, ItemGainCodesFollowTheLimitsAndTheUnlimitedPeriods)
{
    struct Case
    {
        int commodity;
        int amount;
        int expected;
    };
    // Code 22 means that the gain fits and 26 that it would pass the limit. Clovers 3 + 2 reach 5
    // and fit, 3 + 3 do not. Item 401 starts at 2, so 97 more reach 99 and fit, while 98 more make
    // 100. Coins take 100000 without meeting a limit.
    const Case cases[] = {{101, 2, 22},  {101, 3, 26}, {301, 1, 22},  {301, 2, 26},     {401, 97, 22},
                          {401, 98, 26}, {109, 1, 22}, {6010, 1, 22}, {511, 100000, 22}};
    for (const Case& c : cases)
        EXPECT_EQ(me->checkGetItemResultCode(c.commodity, c.amount), c.expected)
            << c.commodity << " x" << c.amount;

    me->setUnlimitedCloverEndTime(nowMs + 1000);
    // Ends at the present millisecond, to test the boundary: a period whose end equals the clock
    // is still running.
    me->setUnlimitedDinnerTicketEndTime(nowMs);
    EXPECT_EQ(me->checkGetItemResultCode(110, 1), 26) << "unlimited clovers still run";
    EXPECT_EQ(me->checkGetItemResultCode(6011, 1), 26) << "the end moment itself still counts";
    EXPECT_TRUE(me->isCloverUnlimited());
    // Moves the clock one millisecond past the clover end set above, the first moment at which
    // that period is over.
    nowMs += 1001;
    EXPECT_EQ(me->checkGetItemResultCode(110, 1), 22);
    EXPECT_EQ(me->checkGetItemResultCode(6011, 1), 22);
    EXPECT_FALSE(me->isCloverUnlimited());

    // These ids are picked around the edges of the accepted ranges: 304 is accepted but 305 is
    // not, 403 but not 404, and 7006 but not 7007.
    for (int id : {101, 301, 304, 401, 403, 511, 512, 920, 1101, 7000, 7006, 7010, 7100})
        EXPECT_EQ(PlayerData::checkMultiGetItem(id), 1) << id;
    for (int id : {102, 305, 404, 502, 7007, 2101})
        EXPECT_EQ(PlayerData::checkMultiGetItem(id), 0) << id;
}

TEST_F(PlayerDataTest, CloversRecoverOnTheClockUpToFive)
{
    // The clock starts at 1700000000000 and the reply sets the next recovery to 1700000060000,
    // which leaves 60 seconds.
    EXPECT_EQ(me->getRemainingTimeBeforeRecoveryClover(), 60);
    EXPECT_FALSE(me->checkRecoveryClover());
    nowMs += 59'500;
    // 500 milliseconds are left. Rounding down would show 0 while checkRecoveryClover still has
    // nothing to give.
    EXPECT_EQ(me->getRemainingTimeBeforeRecoveryClover(), 1) << "rounded up, never 0 early";
    nowMs += 500;
    EXPECT_TRUE(me->checkRecoveryClover());
    EXPECT_EQ(me->getClover(), 4);
    // The next clover is due 900 seconds after the one just given.
    EXPECT_EQ(me->getRemainingTimeBeforeRecoveryClover(), 900);
    // One hour holds four periods of 900 seconds, but with 4 clovers there is room for one more.
    nowMs += 3600'000; // far beyond the cap
    EXPECT_TRUE(me->checkRecoveryClover());
    EXPECT_EQ(me->getClover(), 5);
    // At the cap no recovery is pending, so the remaining time is 0 and not a running countdown.
    EXPECT_EQ(me->getRemainingTimeBeforeRecoveryClover(), 0);
}

TEST_F(PlayerDataTest, StageProgressFollowsClearedStagesAndUnlockedMaps)
{
    EXPECT_TRUE(me->isClearedStage(3));
    EXPECT_FALSE(me->isClearedStage(4));
    // Stage 4 is playable as the progress stage although it is not cleared. Stage 5 stays locked
    // until 4 is cleared.
    EXPECT_TRUE(me->isUnlockedStage(4));
    EXPECT_FALSE(me->isUnlockedStage(5));
    EXPECT_EQ(me->getNextStageId(3), 4);
    EXPECT_EQ(me->getNextStageId(6), 6) << "the last stage has no next";
    // The second argument is the least number of stars a stage needs to count. Map 1 has stars 5,
    // 3 and 1, so two stages reach 3 and one reaches 5. Without the argument, all three cleared
    // stages count.
    EXPECT_EQ(me->getFlagCount(1, 3), 2);
    EXPECT_EQ(me->getFlagCount(1, 5), 1);
    EXPECT_EQ(me->getFlagCount(2, 1), 0);
    EXPECT_EQ(me->getFlagCount(1), 3);
    EXPECT_FALSE(me->isFlagCompleted(1)) << "stage 3 has one flag";
    EXPECT_FALSE(me->isFlagCompleted(9)) << "a map without stages is never complete";

    // Stars on map 1 are now 5, 3 and 4. The lowest is 3, which completes the plain flag but not
    // the great one.
    me->setPlayerStageData({3, 400, 4, 0});
    EXPECT_TRUE(me->isFlagCompleted(1));
    EXPECT_FALSE(me->isGreatFlagCompleted(1));
    // Stars are now 5, 4 and 4, so every stage has the 4 that the great flag asks for, while the
    // rainbow flag still fails.
    me->setPlayerStageData({2, 600, 4, 0});
    EXPECT_TRUE(me->isGreatFlagCompleted(1));
    EXPECT_FALSE(me->isRainbowFlagCompleted(1));

    // The next map's stage waits for its unlock.
    me->setPlayerStageData({4, 100, 1, 0});
    me->setPlayerStageData({5, 100, 1, 0});
    me->setPlayerStageData({6, 100, 1, 0});
    me->setUnlockedMapId(1);
    // Works out both stage numbers again from the records. Stage 6 is cleared and has no
    // successor, so progress stays at 6 although the unlocked map was set back to 1.
    me->updateStageId();
    EXPECT_EQ(me->getClearedStageId(), 6);
    EXPECT_EQ(me->getProgressStageId(), 6) << "no stage after the last";
}

TEST_F(PlayerDataTest, CompanionsAreChosenFromOwnedCharactersOnlyEachIdInItsOwnSlot)
{
    // The ids asked for and the three slots expected. An id that is not owned or already placed
    // leaves a 0 in its slot, and later ids do not move up: {3, 3, 9} gives {3, 0, 9}. Short lists
    // are filled with 0, and a fourth id has no slot.
    struct Case
    {
        std::vector<int> ids;
        std::vector<int> slots;
    };
    // 3 and 9 are mine; 42 is not.
    const Case cases[] = {{{9, 42, 3, 9}, {9, 0, 3}}, {{0, 3}, {0, 3, 0}}, {{3, 3, 9}, {3, 0, 9}}, {{9}, {9, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ids));
        me->setMyPomuData(c.ids);
        EXPECT_EQ(me->getMyPomuData().getSlots(), c.slots);
        // Each character's own record must name the same slot as the slot list. Empty slots hold
        // 0, which is no character, and are skipped.
        for (int slot = 0; slot < 3; ++slot)
            if (const int id = c.slots[static_cast<size_t>(slot)]) {
                EXPECT_EQ(me->getPlayerPomuData(id)->companionSlotIndex, slot);
            }
    }
    // An empty slot ends the companions the game plays with.
    me->setMyPomuData({9, 42, 3});
    // The slots are 9, 0, 3, and the list stops at the 0, so character 3 does not count as a
    // companion or add to the score, although it has a slot.
    EXPECT_EQ(me->getMyPomuData().getMyPomuIdList(), std::vector<int>{9});
    EXPECT_EQ(me->getPlayerPomuDataByIndex(1), nullptr);
    EXPECT_FALSE(me->isMyPomu(3));
    EXPECT_EQ(me->getSumMyPomuScore(), 200);

    me->setMyPomuData({9, 3});
    EXPECT_EQ(me->getMyPomuData().getMyPomuIdList(), (std::vector<int>{9, 3}));
    EXPECT_EQ(me->getPlayerPomuData(9)->companionSlotIndex, 0);
    EXPECT_EQ(me->getPlayerPomuData(3)->companionSlotIndex, 1);
    EXPECT_EQ(me->getPlayerPomuDataByIndex(1)->pomuId, 3);
    EXPECT_EQ(me->getPlayerPomuDataByIndex(2), nullptr);
    EXPECT_TRUE(me->isMyPomu(3));
    // 0 marks an empty slot, so it must not match as a companion even while the third slot holds
    // it.
    EXPECT_FALSE(me->isMyPomu(0));
    EXPECT_EQ(me->getFirstMyPomuId(), 9);
    // 9: 200 + 0; 3: 100 + 10 + 5.
    EXPECT_EQ(me->getSumMyPomuScore(), 315);
    // 315 / 2 is 157.5, and the integer division drops the half.
    EXPECT_EQ(me->getAvgMyPomuScore(), 157);

    me->setMyPomuData({});
    EXPECT_EQ(me->getFirstMyPomuId(), 0);
    // Without companions the sum and the average both fall back to 50 instead of 0, which also
    // avoids a division by zero companions.
    EXPECT_EQ(me->getSumMyPomuScore(), 50);
    EXPECT_EQ(me->getAvgMyPomuScore(), 50);
}

TEST_F(PlayerDataTest, TheServersCompanionReplyReplacesTheRecords)
{
    auto reply = parse(R"({"playerPomu": [{"pomuId": 9, "level": 2, "myPomuIndex": 0}],
                           "myPomuIdList": [9], "pomuDeckList": [{"deckNo": 0, "myPomuIdList": [9]}]})");
    // The reply's lists are taken as the full state and not merged: character 3 and deck 1 are
    // missing from it, so both must disappear.
    me->applySetMyPomuReply(*reply);
    EXPECT_EQ(me->getPlayerPomuData(3), nullptr);
    EXPECT_EQ(me->getPlayerPomuData(9)->level, 2);
    EXPECT_EQ(me->getMyPomuData().getMyPomuIdList(), (std::vector<int>{9}));
    EXPECT_NE(me->getPomuDeckData(0), nullptr);
    EXPECT_EQ(me->getPomuDeckData(1), nullptr);
}

TEST_F(PlayerDataTest, PieceScoresApplyLevelBonusFeaturedAndEventBoost)
{
    GameData* play = GameManager::getInstance()->getGameData();
    // Character 3 at level 2 scores 100 + 10 for one level above the first + 5 from its addScore.
    EXPECT_EQ(me->getPomuScoreWithoutScoreUp(3), 115);
    EXPECT_EQ(me->getPomuScore(3, false), 115);
    // ScoreUpPomuId in the reply names character 3, so 115 doubles to 230. With false as the
    // second argument the bonus is left out.
    EXPECT_EQ(me->getPomuScore(3, true), 230) << "my featured character scores double";
    EXPECT_EQ(me->getPomuScore(9, true), 200);
    EXPECT_EQ(me->getPomuScore(42, true), 50) << "not owned";

    // The boost depends on the last map being an event map and on the event id. The master row
    // ties ev1 to character 9 at 150, so 200 * 150 / 100 gives 300, and under ev2 it drops back to
    // 200.
    play->setLastMapType(MapInfo::EVENT);
    play->setLastEventId("ev1");
    EXPECT_EQ(me->getPomuScore(9, true), 300) << "boosted by 150 percent on the event map";
    EXPECT_EQ(me->getPomuScore(9, false), 200);
    play->setLastEventId("ev2");
    EXPECT_EQ(me->getPomuScore(9, true), 200);
}

TEST_F(PlayerDataTest, LevelUpsAndSkillLevels)
{
    EXPECT_TRUE(me->isPomuLevelupAble(3));
    // The cost row is looked up by the present level: character 3 is at level 2, whose row asks
    // for 350 coins.
    EXPECT_EQ(me->getPomuLevelupCoin(3), 350);
    EXPECT_FALSE(me->isPomuLevelupAble(42));
    // Below the cap of 5, but level 3 has no cost row: no level-up, and no price.
    PlayerPomuData third = *me->getPlayerPomuData(3);
    third.level = 3;
    // The getter's record was copied, so the changed level takes effect when the whole record is
    // stored again.
    me->setPlayerPomuData(third);
    EXPECT_FALSE(me->isPomuLevelupAble(3));
    EXPECT_EQ(me->getPomuLevelupCoin(3), 0);
    third.level = 2;
    me->setPlayerPomuData(third);
    EXPECT_TRUE(me->hasLevelUppedPomu());
    EXPECT_FALSE(me->isPomuSkillLevelMax(3));
    // Skill level goes from 1 to 3 in two steps and meets maxSkillLv 3. Character 9 starts at its
    // maximum of 2.
    me->incrementPomuSkillLevel(3);
    me->incrementPomuSkillLevel(3);
    EXPECT_TRUE(me->isPomuSkillLevelMax(3));
    EXPECT_TRUE(me->isPomuSkillLevelMax(9));
    me->incrementPomuSkillLevel(42); // not owned: nothing happens
    EXPECT_EQ(me->getPlayerPomuData(42), nullptr);

    ASSERT_EQ(me->getPomuListOrderedByScoreDesc().size(), 2u);
    // Character 9 scores 200 and character 3 scores 115, so the order by score is the reverse of
    // the order by id.
    EXPECT_EQ(me->getPomuListOrderedByScoreDesc().front()->pomuId, 9);
    EXPECT_EQ(me->getPlayerPomuMinIdData()->pomuId, 3);
}

TEST_F(PlayerDataTest, AMaxedCharacterIsPaidInItsCurrency)
{
    // The capture has to exist before the payments, or their events would go unseen.
    engine::testing::CustomEventCapture events({EventName::EVENT_UPDATE_RUBY, EventName::EVENT_UPDATE_COIN});
    // Character 3 brings the price of commodity 10, so rubies go from 30 to 35. Character 9 brings
    // the price of commodity 20, so coins go from 1000 to 1700. Each payment must send its own
    // currency's event once.
    me->addGachaCurrency(3);
    EXPECT_EQ(me->getRuby(), 35);
    me->addGachaCurrency(9);
    EXPECT_EQ(me->getCoin(), 1700);
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_RUBY), 1);
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_COIN), 1);
}

TEST_F(PlayerDataTest, AreaMissionsAndUnlockKeys)
{
    // Mission 11 stands at 3 of 3 with its reward not yet received, which is what this check looks
    // for.
    EXPECT_TRUE(me->hasUnreceiveClearAreaMission(1));
    EXPECT_FALSE(me->isAreaMissionComplete(1));
    // Mission 12 moves from 0 to its full count of 2, while mission 11 keeps its 3.
    me->checkAndSetClearLastAreaMission(1, 2);
    EXPECT_EQ(me->getAreaMissionData(12)->currentCount, 2);
    EXPECT_EQ(me->getAreaMissionData(11)->currentCount, 3) << "only the closing mission advances";
    // With both counts full and both rewards marked as received, the area is complete and nothing
    // is left to collect.
    me->setAreaMissionData({11, 3, 1, 0});
    me->setAreaMissionData({12, 2, 1, 0});
    EXPECT_TRUE(me->isAreaMissionComplete(1));
    EXPECT_FALSE(me->hasUnreceiveClearAreaMission(1));
    EXPECT_FALSE(me->isAreaMissionComplete(2)) << "no mission of the area";

    EXPECT_FALSE(me->isMapUnlockKeyCompleted(3));
    // The reply holds two keys for map 3. The third one completes the set.
    me->addMapUnlockKey({3, "f-3", 93});
    EXPECT_TRUE(me->isMapUnlockKeyCompleted(3));

    // Gift checks of unlock keys read the same records.
    auto keyGift = [](int commodityId, int mapId, int number) {
        // Builds a gift in which the commodity, map and number vary, while the other fields stay
        // fixed.
        GiftboxData gift;
        gift.set(1, 0, "f-1", 0, 0, mapId, "", 0, 0, 0, commodityId, number, 0, 0, "");
        return gift;
    };
    // Map 3 already has its three keys, so one more is an overflow, but the map itself is not
    // unlocked yet. Map 2 is the opposite: no keys held, but already unlocked. These checks need
    // the keys, so they must run before the deletion below.
    EXPECT_TRUE(keyGift(GiftboxData::AREA_KEY_COMMODITY_ID, 3, 1).isOverflowAreaKey());
    EXPECT_FALSE(keyGift(GiftboxData::AREA_KEY_COMMODITY_ID, 3, 1).isUnlockedAreaKey());
    EXPECT_FALSE(keyGift(GiftboxData::AREA_KEY_COMMODITY_ID, 2, 1).isOverflowAreaKey());
    EXPECT_TRUE(keyGift(GiftboxData::AREA_KEY_COMMODITY_ID, 2, 1).isUnlockedAreaKey());
    // The map is unlocked, but commodity 101 is not an area key, so the answer is false.
    EXPECT_FALSE(keyGift(101, 2, 1).isUnlockedAreaKey());

    me->deleteMapUnlockKeyByMapId(3);
    EXPECT_EQ(me->getMapUnlockKeyCount(3), 0);
}

TEST_F(PlayerDataTest, TimersOfSharingAndRolling)
{
    EXPECT_FALSE(me->isNextShareEnable());
    // 30.5 seconds are left, rounded up to 31 as for clovers.
    EXPECT_EQ(me->getRemainingTimeBeforeRecoveryRolling(), 31);
    // Exactly nextShareEnableTime: sharing opens at that moment and not one millisecond later. The
    // rolling time has passed, and its countdown stops at 0 instead of going negative.
    nowMs = 1700000100000;
    EXPECT_TRUE(me->isNextShareEnable());
    EXPECT_EQ(me->getRemainingTimeBeforeRecoveryRolling(), 0);
}

TEST_F(PlayerDataTest, CompanionSlotsGrowWithTheMapsReached)
{
    struct Case
    {
        int start;
        int map;
        int expected;
    };
    // A second slot comes with map 3 and a third by map 5. The last row shows that reaching a
    // lower map never takes a slot away: 3 slots at map 3 stay 3.
    const Case cases[] = {{1, 2, 1}, {1, 3, 2}, {1, 4, 2}, {2, 5, 3}, {3, 3, 3}};
    for (const Case& c : cases) {
        me->setMyPomuCount(c.start);
        me->expandMyPomuCount(c.map);
        EXPECT_EQ(me->getMyPomuCount(), c.expected) << c.start << " at map " << c.map;
    }
}

TEST_F(PlayerDataTest, LinkMarkersAreOneByteFilesAndDecideTheAppleLink)
{
    const auto bytes = [this](const char* name) {
        std::ifstream in(dir.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    PlayerData::setLinkingFlag();
    PlayerData::setUnlinkingFlag();
    // The marker holds the byte with value 1, not the digit character.
    EXPECT_EQ(bytes("linking"), std::string(1, '\x01'));
    EXPECT_EQ(bytes("unlinking"), std::string(1, '\x01'));
    PlayerData::clearLinkingFlag();
    PlayerData::clearUnlinkingFlag();
    PlayerData::clearUnlinkingFlag(); // twice: nothing to remove
    EXPECT_FALSE(PlayerData::isLinkingFlag());
    EXPECT_FALSE(PlayerData::isUnlinkingFlag());

    EXPECT_EQ(me->checkConnectState(), PlayerData::CONNECT_NONE);
    EXPECT_EQ(me->getConnectTypeString(), "NONE");
    // The connect state follows this marker alone here: no other login is set up, and the answer
    // changes from NONE to APPLE as soon as it is set.
    PlayerData::setApplelinkingFlag();
    EXPECT_EQ(me->checkConnectState(), PlayerData::CONNECT_APPLE);
    EXPECT_EQ(me->getConnectTypeString(), "APPLE");
    // Logging out must remove the marker too, or the account would still be reported as linked.
    me->logoutAllConnect();
    EXPECT_FALSE(PlayerData::isApplelinkingFlag());
    EXPECT_EQ(me->getAccountLinkType(), PlayerData::CONNECT_NONE);
}

TEST_F(PlayerDataTest, ReservesClearWithTheirEvents)
{
    engine::testing::CustomEventCapture events(
        {EventName::EVENT_UPDATE_COIN_AT_ITEM_CANCEL, EventName::EVENT_UPDATE_RUBY_AT_ITEM_CANCEL});
    me->setReservedCoin(100);
    me->setReservedRuby(3);
    // Resets both reserved amounts and sends two events in all, out of the two kinds captured.
    me->clearResurvedCurrency();
    EXPECT_EQ(me->getReservedCoin(), 0);
    EXPECT_EQ(me->getReservedRuby(), 0);
    EXPECT_EQ(events.records().size(), 2u);

    me->setOvertakeResultCoin(40);
    // Adds the 40 coins to the 1000 held. The second call must find nothing left to add, or the
    // total would be 1080.
    me->reflectOvertakeResultUpdatedResources();
    me->reflectOvertakeResultUpdatedResources(); // applied once
    EXPECT_EQ(me->getCoin(), 1040);
}

} // namespace
