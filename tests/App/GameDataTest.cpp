/*
 * Covers the state of one play: GameData holds the moves, score, missions, phases and continues,
 * GameManager owns it, and GameLogData records what happened. A play begins with gameStartInit,
 * which reads the stage and its missions from the loaded master and the drawn characters from
 * StageInfo, so both have to be in place before it. Deletions then count the missions down and are
 * logged along the way. The last tests follow the log of moves, including those made while a
 * tutorial plays, which are handed back but not recorded.
 */
#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "AppTestBase.h"
#include "Core/TutorialManager.h"
#include "Data/StageInfo.h"
#include "Data/TutorialInfo.h"

#include "Core/RapidJsonConfig.h"
#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

TEST(GameDataTest, TheIdleFidgetQuickensInTheLastTapsUnlessTheStageIsCleared)
{
    struct Case
    {
        int taps;
        bool clear;
        int expected;
    };
    // A rule without a stage row keeps its default of 300.
    const Case cases[] = {{20, false, 300}, {6, false, 300}, {5, false, 30},
                          {0, false, 30},   {5, true, 300},  {0, true, 300}};
    for (const Case& c : cases) {
        GameData play;
        // Four moves are already used, so the limit is 4 above the moves left. For 5 left the
        // limit is 9: a rule that looked at the limit instead of the remainder would answer 300,
        // not 30.
        play.setTapLimit(c.taps + 4);
        play.setUseTapCount(4);
        play.setClear(c.clear);
        EXPECT_EQ(play.getWaitParam(), c.expected) << c.taps << " taps, cleared " << c.clear;
    }
}

TEST(GameDataTest, TheGameManagerKeepsTheBoardsTurnAndTheNewSpecialPieceCell)
{
    GameManager* manager = GameManager::getInstance();
    EXPECT_EQ(manager->getTurnedAround(), 0);
    EXPECT_EQ(manager->getNewSuperPomuCell(), nullptr);
    ASSERT_NE(manager->getScoreCount(), nullptr);
    manager->setTurnedAround(1);
    // Deleting the manager throws its state away, and the next getInstance builds a new one.
    GameManager::deleteGameManager();
    EXPECT_EQ(GameManager::getInstance()->getTurnedAround(), 0) << "a new manager starts unturned";
    // Leaves no manager behind for the tests that follow.
    GameManager::deleteGameManager();
}

TEST(GameDataTest, AStageStartBuildsTheRuleAndCountsMissionsDown)
{
    GameManager::deleteGameManager();
    GameManager* manager = GameManager::getInstance();
    rapidjson::Document master;
    master.Parse(R"({"masterData": {"MastStage": [{"stageId": 7, "stageNumber": 3, "mapId": 1, "boardId": 1,
        "moveCount": 20, "pomuTypeCount": 3}],
        "MastStageMission": [{"stageId": 7, "stageMissionId": 1, "gimmickId": 1, "pomuId": 1, "count": 2, "phase": 1},
                             {"stageId": 7, "stageMissionId": 2, "gimmickId": 401, "count": 3, "phase": 1}]}})");
    ASSERT_TRUE(manager->setMaster(master));
    StageInfo* stages = StageInfo::getInstance();
    stages->initPrepareData(7);
    // The pomuId of a mission is an index into this list, counted from 0. The mission below has
    // pomuId 1 and so asks for character 5.
    stages->setLottedPomuId({4, 5, 6});

    GameData* play = manager->getGameData();
    // A leftover from an earlier play, which the start has to reset to 0.
    play->setUseTapCount(9);
    play->gameStartInit(7);
    EXPECT_EQ(play->getTapLimit(), 20);
    EXPECT_EQ(play->getUseTapCount(), 0);
    EXPECT_EQ(play->getWaitParam(), 600) << "(3 mod 7) * 100 + 300 while taps remain";
    ASSERT_EQ(play->getGameRule().getMissionDataList().size(), 2u);
    EXPECT_EQ(play->getGameRule().getMissionDataList()[0].pomuId, 5) << "the drawn character of the mission";

    struct Step
    {
        char kind;
        int id;
        int pieces, chocolates;
    };
    // Deletions that count, one that is no mission's, and more than a mission asks for.
    const Step steps[] = {{'p', 5, 1, 3}, {'p', 4, 1, 3}, {'g', 401, 1, 2},
                          {'p', 5, 0, 2}, {'p', 5, 0, 2}, {'g', 402, 0, 2}};
    // Piece mission 2 and gimmick mission 3 run down like this: character 5 takes the first to 1,
    // character 4 changes nothing, 401 takes the second to 2, character 5 takes the first to 0 and
    // then leaves it there. 402 belongs to no mission.
    for (const Step& step : steps) {
        if (step.kind == 'p')
            play->decrementPomuCount(step.id);
        else
            play->decrementGimmickCount(step.id);
        // A mission is found by gimmick and character together; gimmick 401 has no character, so 0
        // is passed.
        EXPECT_EQ(play->getMissionResidualCount(1, 5), step.pieces) << step.kind << step.id;
        EXPECT_EQ(play->getMissionResidualCount(401, 0), step.chocolates) << step.kind << step.id;
    }
    EXPECT_EQ(play->getMissionResidualCount(2201, 0), 0) << "no such mission";
    GameManager::deleteGameManager();
}

} // namespace

namespace {

// A boss stage of two phases beside a normal stage with four star thresholds; continue commodities.
const char* const PLAY_MASTER = R"({
  "MastStage": [{"stageId": 10, "stageNumber": 1, "mapId": 2, "moveCount": 15, "starScore1": 100,
                 "starScore2": 200, "starScore3": 300, "starScore4": 400},
                {"stageId": 11, "stageNumber": 2, "mapId": 2, "moveCount": 15}],
  "MastStageMission": [
    {"stageId": 10, "stageMissionId": 1, "gimmickId": 401, "count": 2, "phase": 1},
    {"stageId": 10, "stageMissionId": 2, "gimmickId": 11, "pomuId": 1, "count": 1, "phase": 2},
    {"stageId": 11, "stageMissionId": 1, "gimmickId": 99999, "bossId": 5, "count": 2, "phase": 1},
    {"stageId": 11, "stageMissionId": 2, "gimmickId": 99999, "bossId": 6, "count": 1, "phase": 2}],
  "MastBoss": [{"bossId": 5, "hitPoint": 7000}, {"bossId": 6, "hitPoint": 9000}],
  "MastCommodity": [{"commodityId": 201, "number": 5}, {"commodityId": 202, "number": 3}]
})";

// Loads a small master with a normal stage 10 and a boss stage 11, both of two phases, and a
// player who has three stars on each. The plays themselves are started by the tests.
class GamePlayTest : public apptest::AppTestBase
{
  protected:
    void SetUp() override
    {
        AppTestBase::SetUp();
        loadMaster(PLAY_MASTER);
        // Index 1 of this list is 5, which is the character that stage 10 asks for in phase 2.
        StageInfo::getInstance()->setLottedPomuId({4, 5, 6});
        // Every stage of map 2 flagged: great-flag challenges (a fourth threshold, later boss phases) open.
        loadPlayer(R"({"stageList": [{"stageId": 10, "star": 3}, {"stageId": 11, "star": 3}]})");
        // The manager owns this object, so the pointer holds only as long as no test deletes the
        // manager.
        play = GameManager::getInstance()->getGameData();
    }

    GameData* play = nullptr;
};

TEST_F(GamePlayTest, MissionsPhasesAndTheStickyClear)
{
    GameManager::getInstance()->setTurnedAround(1);
    play->gameStartInit(10);
    EXPECT_EQ(GameManager::getInstance()->getTurnedAround(), 0) << "every stage starts unturned";
    EXPECT_EQ(play->getLastStageId(), 10);
    EXPECT_EQ(play->getLastMapId(), 2);
    EXPECT_FALSE(play->isBossMode());
    EXPECT_FALSE(play->checkPhaseClear());
    // Phase 1 asks for two of gimmick 401, so the phase is clear after the second call and not
    // before.
    play->decrementGimmickCount(401);
    play->decrementGimmickCount(401);
    EXPECT_TRUE(play->checkPhaseClear());
    // The game is clear only when the missions of both phases are done; phase 2 is still open.
    EXPECT_FALSE(play->checkGameClear());
    EXPECT_FALSE(play->checkPomulingPomuTypeClear());
    play->setMissionPhase(2);
    // Gives the next unfinished mission of that gimmick in the current phase, or null when there
    // is none, as for 21 here and for 11 once its count of 1 is used up.
    ASSERT_NE(play->getNextPomulingPomuTypeMissionData(11), nullptr);
    EXPECT_EQ(play->getNextPomulingPomuTypeMissionData(21), nullptr);
    play->decrementPomulingPomuTypeCount(11, play->getNextPomulingPomuTypeMissionData(11)->pomuId);
    EXPECT_EQ(play->getNextPomulingPomuTypeMissionData(11), nullptr);
    EXPECT_TRUE(play->checkPomulingPomuTypeClear());
    EXPECT_TRUE(play->checkGameClear());
    // This puts the counts back to their start, so a clear worked out anew would be false. The
    // clear is remembered once it has been reached.
    play->resetMissionCount();
    EXPECT_TRUE(play->checkGameClear()) << "a clear stays for the play";
    EXPECT_EQ(GameManager::getInstance()->getGameLogData()->getPlayGimmickList().at(401), 2);
}

TEST_F(GamePlayTest, StarsAndTargetsFollowTheThresholdsAndChallenges)
{
    play->gameStartInit(10);
    struct Case
    {
        int score;
        int rainbow;
        int stars;
    };
    // The thresholds are inclusive: 99 gives no star and 100 gives one. The rainbow challenge adds
    // a fifth star on top of the fourth, so 400 gives 5 with it while 399 stays at 3.
    const Case cases[] = {{99, 0, 0}, {100, 0, 1}, {399, 0, 3}, {400, 0, 4}, {400, 1, 5}, {399, 1, 3}};
    for (const Case& c : cases) {
        play->setRainbowlagChallenge(c.rainbow);
        EXPECT_EQ(play->getStarNum(c.score), c.stars) << c.score << " rainbow " << c.rainbow;
    }
    // Returns the new total and not the points just added; the log keeps the same sum.
    EXPECT_EQ(play->addScore(150), 150);
    EXPECT_EQ(play->addScore(100), 250);
    EXPECT_EQ(play->getStarNum(), 2);
    EXPECT_EQ(GameManager::getInstance()->getGameLogData()->getScoreTotal(), 250);
    // The target is the third star's score, and with the challenge set below it becomes the
    // fourth's.
    EXPECT_EQ(play->getTargetScore(), 300);
    play->setGreadFlagChallenge(1);
    EXPECT_EQ(play->getTargetScore(), 400);

    play->gameStartInit(11);
    EXPECT_TRUE(play->isBossMode());
    // On a boss stage the target is the hit point value of the current phase's boss, so it changes
    // with the phase.
    EXPECT_EQ(play->getTargetScore(), 7000) << "the boss of phase 1";
    play->decrementBossCount(5);
    // With a single argument the count is looked up by position in the mission list, not by
    // gimmick. Boss 5 at position 0 goes from 2 to 1, and a position past the end gives 0.
    EXPECT_EQ(play->getMissionResidualCount(0), 1);
    EXPECT_EQ(play->getMissionResidualCount(1), 1) << "the second phase's boss is untouched";
    play->setMissionPhase(2);
    EXPECT_EQ(play->getTargetScore(), 9000);
    EXPECT_EQ(play->getMissionResidualCount(5), 0) << "outside the missions";
}

TEST_F(GamePlayTest, ContinuesAddTheCommodityMovesAndTheStoredExtra)
{
    play->gameStartInit(10);
    EXPECT_EQ(play->getContinueCommodityId(), 201);
    // The commodity gives 5 moves and the stored extra comes on top: 5 + 2 = 7. A stored 9 is cut
    // to 5, which makes 10.
    EXPECT_EQ(play->getContinueAddMoves(2, false), 7);
    EXPECT_EQ(play->getContinueAddMoves(9, false), 10) << "the extra is at most 5";
    EXPECT_EQ(play->getContinueAddMoves(9, true), 5) << "no extra on a cleared stage";
    play->addContinueCount();
    EXPECT_EQ(play->getContinueCommodityId(), 202);
    // After one continue the commodity gives 3 moves, and a stored 2 adds just one more: 3 + 1 =
    // 4. With nothing stored the result stays at 3.
    EXPECT_EQ(play->getContinueAddMoves(2, false), 4);
    EXPECT_EQ(play->getContinueAddMoves(0, false), 3) << "never fewer than the commodity's moves";
    play->setLastMapType(MapInfo::SUGOROKU);
    // One continue is already counted, yet on this map kind the first commodity is offered again.
    EXPECT_EQ(play->getContinueCommodityId(), 201);
}

TEST_F(GamePlayTest, ItemsUsedBeforeThePlayAreReadFromThePlayLog)
{
    GameLogData* log = GameManager::getInstance()->getGameLogData();
    EXPECT_FALSE(play->usePowerDrink());
    log->addItemUseLog(311);
    log->addItemUseLog(301);
    log->addItemUseLog(313);
    log->addItemUseLog(314);
    // Nothing is set on the play between these checks; the answers come from the log at the time
    // of the call.
    EXPECT_EQ(play->usePowerDrinkCount(), 2);
    EXPECT_TRUE(play->useLineCircle());
    EXPECT_FALSE(play->useRainbow());
    EXPECT_EQ(play->useMovePlus3Count(), 1);
}

TEST_F(GamePlayTest, ClearingThePlayKeepsWhereItWasPlayed)
{
    // The map kind has to be set before the start, as it decides under which kind the stage is
    // remembered: 10 becomes the last dinner stage, and the last normal stage stays 0.
    play->setLastMapType(MapInfo::DINNER);
    play->setLastEventId("ev9");
    play->gameStartInit(10);
    play->addScore(10);
    play->setIsTrialStage(true);
    play->clearGameData();
    // What belongs to the single play is gone: score, trial mark and stage. The map kind, event
    // and last stage are kept.
    EXPECT_EQ(play->getScore(), 0);
    EXPECT_FALSE(play->getIsTrialStage());
    EXPECT_EQ(play->getStageMast(), nullptr);
    EXPECT_TRUE(play->isDinnerMap());
    EXPECT_EQ(play->getLastEventId(), "ev9");
    EXPECT_EQ(play->getLastDinnerStageId(), 10);
    EXPECT_EQ(play->getLastNormalStageId(), 0);
}

TEST_F(GamePlayTest, EveryMapKindTestAnswersItsOwnKindOnly)
{
    struct Case
    {
        MapInfo::EMapType kind;
        bool normal, event, fest, dinner, sugoroku, dojo, craft;
    };
    // NORMAL_OTHER is the one kind without a test of its own; it answers as a normal map.
    const Case cases[] = {
        {MapInfo::NORMAL, true, false, false, false, false, false, false},
        {MapInfo::EVENT, false, true, false, false, false, false, false},
        {MapInfo::FEST, false, false, true, false, false, false, false},
        {MapInfo::DINNER, false, false, false, true, false, false, false},
        {MapInfo::SUGOROKU, false, false, false, false, true, false, false},
        {MapInfo::DOJO, false, false, false, false, false, true, false},
        {MapInfo::CRAFT, false, false, false, false, false, false, true},
        {MapInfo::NORMAL_OTHER, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        play->setLastMapType(c.kind);
        EXPECT_EQ(play->isNormalMap(), c.normal) << c.kind;
        EXPECT_EQ(play->isEventMap(), c.event) << c.kind;
        EXPECT_EQ(play->isFestMap(), c.fest) << c.kind;
        EXPECT_EQ(play->isDinnerMap(), c.dinner) << c.kind;
        EXPECT_EQ(play->isSugorokuMap(), c.sugoroku) << c.kind;
        EXPECT_EQ(play->isDojoMap(), c.dojo) << c.kind;
        EXPECT_EQ(play->isCraftMap(), c.craft) << c.kind;
    }
}

} // namespace

namespace {

// Hands over an owned record; addDeleteLogInMove takes it and gives back a plain pointer for
// reading.
std::unique_ptr<DeleteLogInMove> moveLog(int moveTotal)
{
    auto log = std::make_unique<DeleteLogInMove>();
    log->moveTotal = moveTotal;
    return log;
}

TEST_F(GamePlayTest, MoveLogsRunTheirTotalsAndATutorialsMovesAreNotRecorded)
{
    GameLogData* log = GameManager::getInstance()->getGameLogData();
    DeleteLogInMove* first = log->addDeleteLogInMove(moveLog(120));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->runningTotal, 120);
    EXPECT_EQ(log->addDeleteLogInMove(moveLog(30))->runningTotal, 150);

    rapidjson::Document master;
    master.Parse(R"({"MastTutorial": [{"tutorialId": 500, "type": 1, "trigger": 0, "stage": 0, "nextId": 0}]})");
    TutorialInfo::getInstance()->AddTutorialMastFromJson(master);
    TutorialManager::getInstance()->startTutorial(500);
    ASSERT_TRUE(TutorialManager::getInstance()->isPlaying());
    // The running total goes 120, 150, then 200 after the tutorial. The 999 made in between is
    // handed back with its own score but a running total of 0, and leaves the list at three
    // entries.
    DeleteLogInMove* refused = log->addDeleteLogInMove(moveLog(999));
    ASSERT_NE(refused, nullptr) << "the caller still reads the move it scored";
    EXPECT_EQ(refused->moveTotal, 999);
    EXPECT_EQ(refused->runningTotal, 0);
    // Ends the tutorial, which lives in a shared instance, so that moves are recorded again.
    TutorialManager::getInstance()->skipTutorial(false);

    EXPECT_EQ(log->addDeleteLogInMove(moveLog(50))->runningTotal, 200) << "the refused move counts for nothing";
    EXPECT_EQ(log->getDeleteLogInMoveList().size(), 3u);
    EXPECT_EQ(log->addDeleteLogInMove(nullptr), nullptr);

    log->clear();
    EXPECT_TRUE(log->getDeleteLogInMoveList().empty());
    // The total starts over after a clear, so it is 7 and not 207.
    EXPECT_EQ(log->addDeleteLogInMove(moveLog(7))->runningTotal, 7);
}

TEST_F(GamePlayTest, AMoveATutorialLeftUnrecordedLendsItsHandbellMarkAndRowsToNoOtherMove)
{
    GameLogData* log = GameManager::getInstance()->getGameLogData();
    log->addDeleteLogInMove(moveLog(120));
    rapidjson::Document master;
    master.Parse(R"({"MastTutorial": [{"tutorialId": 500, "type": 1, "trigger": 0, "stage": 0, "nextId": 0}]})");
    TutorialInfo::getInstance()->AddTutorialMastFromJson(master);
    TutorialManager::getInstance()->startTutorial(500);
    ASSERT_TRUE(TutorialManager::getInstance()->isPlaying());
    // A handbell firing a special piece under a cover, and a juice, while the tutorial plays.
    log->addDeleteLogInMove(moveLog(80));
    // The last move is the unrecorded one with 80 points. If this call took the last entry of the
    // list instead, the mark would land on the move with 120 points made before the tutorial.
    log->modifyLastLogToOneHandbell();
    log->appendOneHandBellLog(5001, 2, 0);
    log->addJuicerGoalLog(500, 1513);
    TutorialManager::getInstance()->skipTutorial(false);

    // One result for two moves: the tutorial's move yields no turn, and its mark and rows have not
    // moved over to the first.
    ASSERT_EQ(log->getEachTurnResultList().size(), 1u);
    const GameLogData::TurnResult& first = log->getEachTurnResultList()[0];
    EXPECT_FALSE(first.handbell);
    EXPECT_TRUE(first.rows.empty());
    EXPECT_EQ(first.score, 120);
    // The juice is summed apart from the moves, so the 500 for id 1513 is kept although the move
    // it came with was not.
    EXPECT_EQ(log->getJuicerReward(1513), 500) << "the reward still counts";

    log->addDeleteLogInMove(moveLog(30));
    log->modifyLastLogToOneHandbell();
    ASSERT_EQ(log->getEachTurnResultList().size(), 2u);
    EXPECT_TRUE(log->getEachTurnResultList()[1].handbell) << "a recorded move takes its mark again";
}

} // namespace
