/*
 * Checks how a stage play is started, scored, stored and reported, with GameManager running
 * against a local game server. The fixture loads a small master and one player; the tests then
 * either drive GameData directly and read the result codes and player records, or send a request,
 * step the main loop until its callback has run, and compare what the server received with what
 * the client stored. The manager, its play data and the player's records are shared state, so the
 * steps within a test build on one another.
 */
#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/StageInfo.h"
#include "UI/CommonDialog.h"
#include "support/GameServerTest.h"

#include "Core/RapidJsonConfig.h"
#include <rapidjson/document.h>

namespace {

// Map 1 of three stages and map 2 of one; stage 2 has its layout, the others come on request.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastStage": [{"stageId": 1, "mapId": 1, "moveCount": 20, "starScore1": 100, "starScore2": 200, "starScore3": 300},
                {"stageId": 2, "mapId": 1, "moveCount": 20, "starScore1": 100, "starScore2": 200, "starScore3": 300},
                {"stageId": 3, "mapId": 1, "moveCount": 20, "starScore1": 100, "starScore2": 200, "starScore3": 300},
                {"stageId": 4, "mapId": 2, "moveCount": 20, "starScore1": 100, "starScore2": 200, "starScore3": 300}],
  "MastStageSet": [{"stageId": 2, "leftIndex": 0, "rightIndex": 0, "gimmickId": 1, "phase": 1}],
  "MastPomu": [{"pomuId": 3, "baseScore": 100}, {"pomuId": 9, "baseScore": 200}]}})";

// Gives each test a player who has cleared stage 1 with one star, which makes stage 2 the progress
// stage, and whose line-up holds pomu 3 while pomu 9 is owned but not in it.
class GameManagerPlayTest : public pomutest::GameServerTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first, since the manager fetched below is the one the tests use
        // with its server.
        GameServerTest::SetUp();
        manager = GameManager::getInstance();
        master.Parse(MASTER);
        ASSERT_TRUE(manager->setMaster(master));
        player.Parse(R"({"playerId":"P-1","stageList":[{"stageId":1,"score":150,"star":1}],
            "playerPomu":[{"pomuId":3,"level":1,"myPomuIndex":0},{"pomuId":9,"level":1}],"myPomuIdList":[3]})");
        me = manager->setMyPlayerData(player);
        manager->setToken("T-1");
    }

    // Each matching request is parsed into the same document, so the latest one wins. Without a
    // match the document stays null, which callers can detect with IsObject() before they read
    // members.
    [[nodiscard]] rapidjson::Document lastBody(const std::string& path) const
    {
        rapidjson::Document body;
        for (const auto& request : server.requests()) {
            if (request.path == path)
                body.Parse(request.body.c_str());
        }
        return body;
    }

    GameManager* manager = nullptr;
    // The record that setMyPlayerData returned; the tests read changes made by the manager through
    // it without fetching it again.
    PlayerData* me = nullptr;
    rapidjson::Document master;
    rapidjson::Document player;
};

TEST_F(GameManagerPlayTest, AClearIsStoredAndAnswersTheMapsResultCode)
{
    GameData* play = manager->getGameData();
    struct Case
    {
        int stage;
        int score;
        int code;
        int progressAfter;
    };
    // 1 was cleared; 2 is my progress stage; 3 closes map 1; 4 waits for map 2's unlock.
    const Case cases[] = {{1, 250, 101, 2}, {2, 120, 104, 3}, {1, 90, 101, 3}, {3, 350, 105, 3}};
    // The order of the cases matters, as each one starts from the records the previous ones left.
    // Stage 1 comes up twice: 250 beats the stored 150, then 90 must not lower it. Clearing stage
    // 3 leaves the progress at 3, because stage 4 belongs to map 2.
    for (const Case& c : cases) {
        // Starts the score from zero again. Were it carried over, the third case would reach 250 +
        // 120 + 90 = 460 and replace the best score of 250.
        play->gameStartInit(c.stage);
        play->addScore(c.score);
        EXPECT_EQ(manager->updatePlayStageResult(), c.code) << "stage " << c.stage;
        EXPECT_EQ(me->getProgressStageId(), c.progressAfter) << "stage " << c.stage;
    }
    EXPECT_EQ(me->getPlayerStageData(1)->score, 250) << "the best score stays";
    // 250 lies between the second threshold of 200 and the third of 300, hence two stars; 350 on
    // stage 3 passes all three.
    EXPECT_EQ(me->getPlayerStageData(1)->starCount, 2);
    EXPECT_EQ(me->getPlayerStageData(3)->starCount, 3);

    // Stage 2 lost its flag while 3 has one: 2 lies behind my progress.
    me->setPlayerStageData({2, 0, 0, 0});
    play->gameStartInit(2);
    // 10 points stay below the first threshold of 100, so the single star checked below comes from
    // the clear itself and not from the score.
    play->addScore(10);
    EXPECT_EQ(manager->updatePlayStageResult(), 102) << "a first clear behind my progress";
    EXPECT_EQ(me->getPlayerStageData(2)->starCount, 1) << "a clear has at least one flag";

    // A trial play answers 106 although the stage and score are the same as in the clear above.
    play->setIsTrialStage(true);
    EXPECT_EQ(manager->updatePlayStageResult(), 106);
    play->setIsTrialStage(false);
    // Stage 2 is cleared by now. The first three map kinds answer 101, the code a replayed normal
    // stage gets, while DOJO has a code of its own.
    for (auto [kind, code] : {std::pair{MapInfo::FEST, 101}, std::pair{MapInfo::CRAFT, 101},
                              std::pair{MapInfo::SUGOROKU, 101}, std::pair{MapInfo::DOJO, 110}}) {
        play->setLastMapType(kind);
        EXPECT_EQ(manager->updatePlayStageResult(), code) << kind;
    }
}

TEST_F(GameManagerPlayTest, StoredContinueCountsRiseUntilTheStageIsCleared)
{
    GameData* play = manager->getGameData();
    play->gameStartInit(2);
    EXPECT_EQ(manager->getPlayerLastStageContinueCount(), 0);
    // Stage 2 has no record yet, so the first call has to create one with a count and no star.
    // That record must not pass for a clear, which is what the lookup of cleared stages confirms.
    manager->incrementPlayerStageContinueCountIfNotCleared();
    manager->incrementPlayerStageContinueCountIfNotCleared();
    EXPECT_EQ(manager->getPlayerLastStageContinueCount(), 2);
    EXPECT_EQ(me->getPlayerClearedStageData(2), nullptr) << "a record without a flag is no clear";
    // Stage 1 already has a star, so the increment leaves its count at 0.
    play->gameStartInit(1);
    manager->incrementPlayerStageContinueCountIfNotCleared();
    EXPECT_EQ(manager->getPlayerLastStageContinueCount(), 0) << "a cleared stage keeps none";
}

TEST_F(GameManagerPlayTest, AStageWithoutItsLayoutIsFetchedFirstAndAnAcceptedPlayStartsTheLog)
{
    server.on("/stagePlay/stagePlay", pomuserver::Reply(R"({"stagePlaySeq": 77})"));
    int done = 0;
    // Stage 3 has no row in MastStageSet, so this one call leads to two requests, and the layout
    // has to arrive before the play is sent. The callback counts only when it gets data, so a
    // failed play would never satisfy the wait.
    manager->reqStagePlay(3, {301, 303}, {302}, {}, false, false,
                          [&](HttpData* data) { done += data ? 1 : 0; });
    ASSERT_TRUE(stepUntil([&] { return done == 1; }));
    std::vector<std::string> paths;
    // The server address lookup is left out, so that the comparison covers just the order of the
    // layout and play requests.
    for (const auto& request : server.requests())
        if (request.path != "/login/getServerUrl")
            paths.push_back(request.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/master/getStageMasterData", "/stagePlay/stagePlay"}));
    const rapidjson::Document body = lastBody("/stagePlay/stagePlay");
    EXPECT_EQ(body["stageId"].GetInt(), 3);
    EXPECT_EQ(StageInfo::getInstance()->getStagePlaySeq(), 77);
    EXPECT_TRUE(manager->getGameData()->usePowerDrink());
    EXPECT_TRUE(manager->getGameData()->useLineCircle());
    EXPECT_TRUE(manager->getGameData()->useRainbow());

    // Forgets the first play's requests; otherwise its layout fetch would be counted against stage
    // 2.
    server.clearRecords();
    done = 0;
    manager->reqStagePlay(2, {}, {}, {}, false, false, [&](HttpData* data) { done += data ? 1 : 0; });
    ASSERT_TRUE(stepUntil([&] { return done == 1; }));
    EXPECT_EQ(server.requestCount("/master/getStageMasterData"), 0u) << "its layout is here";
    // The flags set by the items of the first play must not leak into this one, which was started
    // with empty item lists.
    EXPECT_FALSE(manager->getGameData()->usePowerDrink()) << "a new play, a new log";
}

TEST_F(GameManagerPlayTest, ALayoutFetchedAgainReplacesTheStagesRowsInsteadOfAddingToThem)
{
    // A stage whose layout only places pieces of its second phase: its first phase is the set-up's, so the
    // play looks for the layout every time.
    server.on("/master/getStageMasterData", pomuserver::Reply(R"({"masterData":{"MastStageSet":[
        {"stageId":1,"gimmickId":1,"initialLeftIndex":0,"initialRightIndex":0,"phase":2},
        {"stageId":1,"gimmickId":1,"initialLeftIndex":1,"initialRightIndex":0,"phase":2}]}})"));
    server.on("/stagePlay/stagePlay", pomuserver::Reply(R"({"stagePlaySeq": 77})"));
    for (int play = 1; play <= 2; ++play) {
        int done = 0;
        manager->reqStagePlay(1, {}, {}, {}, false, false, [&](HttpData* data) { done += data ? 1 : 0; });
        ASSERT_TRUE(stepUntil([&] { return done == 1; }));
        // The records are not cleared between rounds, so the total equals the round number: 1,
        // then 2.
        EXPECT_EQ(server.requestCount("/master/getStageMasterData"), static_cast<size_t>(play));
        // The reply carries two rows each time; adding instead of replacing would make four in the
        // second round.
        EXPECT_EQ(manager->getStageSetMast(1, 2).size(), 2u) << "play " << play;
    }
    EXPECT_EQ(manager->getStageSetMast(2, 1).size(), 1u) << "another stage's layout stays";
}

TEST_F(GameManagerPlayTest, TheStageResultCarriesThePlayTheLogAndItsIntegrityValues)
{
    GameData* play = manager->getGameData();
    StageInfo::getInstance()->setStagePlaySeq(55);
    play->gameStartInit(2);
    // One tap uses one of the 20 moves, which gives the residualMove of 19 expected below.
    play->registTap();
    play->addScore(220);
    play->decrementGimmickCount(401);
    play->addSkillCoin(5);
    int done = 0;
    manager->reqSetPlayStageResult([&](HttpData*) { ++done; }, E_STAGE_PLAY_RESULT_CLEAR);
    ASSERT_TRUE(stepUntil([&] { return done == 1; }));
    const rapidjson::Document body = lastBody("/stagePlay/stagePlayResult");
    ASSERT_TRUE(body.IsObject());
    EXPECT_EQ(body["stagePlaySeq"].GetInt64(), 55);
    EXPECT_EQ(body["stageId"].GetInt(), 2);
    EXPECT_EQ(body["score"].GetInt(), 220);
    EXPECT_EQ(body["star"].GetInt(), 2);
    EXPECT_EQ(body["playResultType"].GetInt(), 1);
    EXPECT_EQ(body["residualMove"].GetInt(), 19);
    EXPECT_EQ(body["skillCoin"].GetInt(), 5);
    // Built again from the play state, which nothing has changed since the request; only therefore
    // can its values be compared with those in the sent body.
    const StageResultParams params = manager->makeStageResultParams(E_STAGE_PLAY_RESULT_CLEAR);
    EXPECT_EQ(std::string(body["mnpInfo"].GetString()), GameManager::makeMnpInfo(params));
    EXPECT_EQ(std::string(body["matchString"].GetString()), GameManager::makeMatchString(params));
    // The digest covers the values joined by colons in a fixed order: 55 is the play sequence, 220
    // the score, 19 the moves left, and the two 2s are the stage and its stars. A change in order
    // or separator changes the hash.
    EXPECT_EQ(params.mnpInfo, CommonUtil::getMD5("55:2:220:2:19:0"));
    EXPECT_EQ(params.playGimmickList, R"([{"gimmickId":401,"count":1}])");
}

TEST_F(GameManagerPlayTest, ACompanionLineUpTheServerRefusesLeavesMyRecordsAsTheyWere)
{
    // A non-zero result code makes the reply a refusal: the error dialog appears and the
    // completion callback is not run.
    server.on("/pomu/setMyPomu", pomuserver::Reply("{}", 99999));
    bool completed = false;
    me->setMyPomuDataToServer(
        {9}, 0, [&] { completed = true; }, false);
    ASSERT_TRUE(stepUntil([&] { return errorDialog() != nullptr; }));
    EXPECT_FALSE(completed);
    ASSERT_NE(me->getPlayerPomuData(3), nullptr) << "no record was deleted before the request";
    EXPECT_EQ(me->getMyPomuData().getMyPomuIdList(), std::vector<int>{3});
    closeErrorDialog();
    ASSERT_TRUE(stepUntilIdle());

    // Sets the token anew, so the second attempt does not depend on what the error handling left
    // of it.
    manager->setToken("T-1");
    // The accepted reply is what updates the records: pomu 3 leaves the line-up with index -1, and
    // pomu 9 enters it at index 0 with level 2.
    server.on("/pomu/setMyPomu", pomuserver::Reply(R"({"playerPomu":[{"pomuId":3,"level":1,"myPomuIndex":-1},
        {"pomuId":9,"level":2,"myPomuIndex":0}],"myPomuIdList":[9]})"));
    me->setMyPomuDataToServer(
        {9}, 0, [&] { completed = true; }, false);
    ASSERT_TRUE(stepUntil([&] { return completed; }));
    EXPECT_EQ(me->getMyPomuData().getMyPomuIdList(), std::vector<int>{9});
    EXPECT_EQ(me->getPlayerPomuData(9)->level, 2);
    const rapidjson::Document body = lastBody("/pomu/setMyPomu");
    ASSERT_TRUE(body.HasMember("myPomuIdList"));
    EXPECT_EQ(body["myPomuIdList"][0].GetInt(), 9);
}

TEST_F(GameManagerPlayTest, PurchaseHistoryNeedsMyPlayerData)
{
    server.on("/purchase/getPlayerPurchaseData",
              pomuserver::Reply(R"({"paidRuby":10,"freeRuby":20,"paidCoin":30,"freeCoin":40})"));
    bool done = false;
    ASSERT_TRUE(manager->reqGetPlayerPurchaseData([&] { done = true; }));
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_EQ(manager->getPurchaseData().paidRuby, 10);
    EXPECT_EQ(manager->getPurchaseData().freeCoin, 40);
    // Without player data the request is refused at once: it returns false and queues nothing, so
    // a caller must not wait for the callback.
    manager->clearMyPlayerData();
    EXPECT_FALSE(manager->checkGetPlayerPurchaseData());
    server.clearRecords();
    EXPECT_FALSE(manager->reqGetPlayerPurchaseData([&] {}));
    EXPECT_TRUE(http()->getRequestQueue().empty()) << "nothing sent";
}

} // namespace
