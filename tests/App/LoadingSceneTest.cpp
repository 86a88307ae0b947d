/*
 * Runs the loading and map scenes against a test server: a test prepares replies, starts a
 * loading, steps frames until a named scene runs, and then compares the requests received with
 * what the data holders and files contain. The stored user key links the loadings, since the first
 * one creates a player and a later one logs in with the key it kept. Request counts run from the
 * start of the test or from the last clearRecords. The later fixtures build the master reply from
 * its current version, to show that state surviving a reload uses the new rows.
 */
#include "App/LoadingScene.h"

#include "App/GameData.h"
#include "App/MainScene.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/TutorialManager.h"
#include "Data/DinnerInfo.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/TutorialInfo.h"
#include "Data/MapPouchStageData.h"
#include "Data/StageInfo.h"
#include "Dialog/Tutorial/TutorialPomugamiDialog.h"
#include "Game/Pomu/GameRule.h"
#include "Master/PomuSkillMast.h"
#include "Master/StageMast.h"
#include "Master/TutorialMast.h"
#include "ShellServerTest.h"
#include "Wnd/Dojo/DojoWnd.h"

#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>

namespace {

class LoadingSceneTest : public apptest::ShellServerTest
{
};

TEST_F(LoadingSceneTest, AFirstLoadingFetchesTheMasterMakesANewPlayerAndKeepsItsUserKey)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    // Compared as a whole, so an extra request or a changed order fails too. No key is stored yet,
    // which is why /login/newPlayer stands where a later loading sends /login/login.
    EXPECT_EQ(operations(),
              (std::vector<std::string>{"/master/getMasterVersion", "/master/getAllMasterData",
                                        "/login/newPlayer", "/resource/pm2/resource/resource.pm2"}));
    GameManager* manager = GameManager::getInstance();
    EXPECT_EQ(manager->getMasterVersion(), "v1");
    EXPECT_EQ(GameManager::loadUserKey(), "UK-new");
    EXPECT_EQ(manager->getMyPlayerId(), "P-new");
    ASSERT_NE(manager->getMyPlayerData(), nullptr) << "the reply's player data";
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), LoadingScene::MAP_CODE_AFTER_NEW_PLAYER);
}

TEST_F(LoadingSceneTest, AnUnchangedMasterIsNotFetchedAgainAndTheStoredKeyLogsIn)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    // From here the record holds the second loading alone, so the absence of
    // /master/getAllMasterData below means something.
    server.clearRecords();

    startLoading();
    // The first loading's MapScene is still running at this point. Waiting for "MapScene" straight
    // away would succeed at once, so the wait goes through the loading scene first.
    ASSERT_TRUE(waitForScene("LoadingScene"));
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(operations(), (std::vector<std::string>{"/master/getMasterVersion", "/login/login",
                                                      "/resource/pm2/resource/resource.pm2"}));
    const auto requests = server.requests();
    const auto login = std::find_if(requests.begin(), requests.end(),
                                    [](const auto& r) { return r.path == "/login/login"; });
    ASSERT_NE(login, requests.end());
    EXPECT_NE(login->body.find(R"("userKey":"UK-new")"), std::string::npos);
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), LoadingScene::MAP_CODE_AFTER_LOGIN);
}

TEST_F(LoadingSceneTest, TheLoginTellsTheSpecialEventsStateAndWhatItGave)
{
    GameManager* manager = GameManager::getInstance();
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(manager->getSpecialEventState(), 0) << "the new player's reply names none";
    EXPECT_TRUE(manager->getSpecialEventRewardList().empty());

    // The fragment is placed inside the text of the login reply, so it has to end with a comma. It
    // takes effect because the first loading stored a key and this one therefore logs in.
    setLoginExtra(R"("eventStatus":1,"eventRewardList":[{"commodityId":801,"paramId":12,"amount":1}],)");
    startLoading();
    ASSERT_TRUE(waitForScene("LoadingScene"));
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(manager->getSpecialEventState(), 1);
    ASSERT_EQ(manager->getSpecialEventRewardList().size(), 1u);
    EXPECT_EQ(manager->getSpecialEventRewardList()[0]->getCommodityId(), 801);
    EXPECT_EQ(manager->getSpecialEventRewardList()[0]->getParamId(), 12);
    EXPECT_EQ(manager->getSpecialEventRewardList()[0]->getAmount(), 1);

    // This reply has no reward list at all, and the rewards of the login before must still go.
    setLoginExtra(R"("eventStatus":2,)");
    startLoading();
    ASSERT_TRUE(waitForScene("LoadingScene"));
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(manager->getSpecialEventState(), 2);
    EXPECT_TRUE(manager->getSpecialEventRewardList().empty()) << "each login's list replaces the last";
}

TEST_F(LoadingSceneTest, AMasterChangeMidGameLeadsToTheTitleAndTheNextLoadingFetchesItOnce)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    setMasterVersion("v2");
    pomuserver::Reply changed;
    // Status 2 in a reply tells the client that the master has changed. The handshake callback
    // stays empty because the effect shows in the message and the scene change, not in the result.
    changed.systemStatus = 2;
    server.on("/handshake/handshake", changed);
    http()->reqHandshake([](HttpData*) {}, false, false);
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(messageDialog()->getTitle(), "LS_TEXT_MASTER_UPDATED");
    messageDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForScene("TitleScene"));
    // Invalidating the held version is what makes the next loading see a difference and fetch the
    // data again.
    EXPECT_EQ(GameManager::getInstance()->getMasterVersion(), GameManager::MASTER_VERSION_INVALID);

    // Drops the first loading's fetch from the record, so the count of 1 below belongs to the
    // reload.
    server.clearRecords();
    startLoading();
    ASSERT_TRUE(waitForScene("LoadingScene"));
    ASSERT_TRUE(waitForScene("MapScene"));
    const auto ops = operations();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "/master/getAllMasterData"), 1);
    EXPECT_EQ(GameManager::getInstance()->getMasterVersion(), "v2");
}

TEST_F(LoadingSceneTest, AUserKeyThatFailsItsCheckIsNeitherUsedNorOverwritten)
{
    GameManager::saveUserKey("UK-old");
    // The key file stays and its verify file goes, which makes loadUserKey throw instead of
    // returning an empty key.
    std::filesystem::remove(dir.file("userKeyVerify.dat"));
    // Read before the loading starts, to compare the raw bytes with the file at the end. The
    // lambda closes the stream before the game opens the same file.
    const std::string before = [&] {
        std::ifstream in(dir.file("userKey.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    startLoading();
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(messageDialog()->getTitle(), "LS_TEXT_LOGIN_ERROR");
    const auto ops = operations();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "/login/login"), 0);
    // Treating a damaged key as a missing one would create a new player and overwrite the key of
    // the old one.
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "/login/newPlayer"), 0) << "no second account";
    messageDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForScene("TitleScene"));
    std::ifstream in(dir.file("userKey.dat"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before);
}

TEST_F(LoadingSceneTest, TheResourceListReplacesTheGameInfoList)
{
    // The fields of a line are version, langId, osCode, file path, file size and clientRev. "bad
    // line" cannot be split into them, and ios.zip has osCode 1, which is not the platform of the
    // tests.
    serveResourceList({"3,0,0,common.zip,100,0", "1,2,2,en.zip,50,0", "bad line", "2,0,1,ios.zip,5,0"});
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    const auto& rows = GameInfo::getInstance()->getResouceMastList();
    ASSERT_EQ(rows.size(), 2u) << "a broken line and another platform's archive are dropped";
    // The reply named common.zip first, but the list comes out with version 1 before version 3.
    EXPECT_EQ(rows[0]->filePath, "en.zip");
    EXPECT_EQ(rows[1]->filePath, "common.zip");
    EXPECT_TRUE(std::filesystem::exists(GameInfo::getResourceDirectory() + "downloadtmp.pm2"));
}

TEST_F(LoadingSceneTest, AFailedResourceListIsAskedForAgainAfterItsMessage)
{
    // The fault hits one request, so the repeated one succeeds. The 2 at the end is the failed
    // request and its repetition.
    server.failNext("/resource/pm2/resource/resource.pm2", {pomuserver::Fault::SERVER_ERROR});
    startLoading();
    ASSERT_TRUE(waitForMessage());
    // The loading has to stay where it is while the message is open; closing it is what sends the
    // request again.
    EXPECT_EQ(runningSceneName(), "LoadingScene");
    messageDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(server.requestCount("/resource/pm2/resource/resource.pm2"), 2u);
}

} // namespace

namespace {

class MapSceneServerTest : public apptest::ShellServerTest
{
};

TEST_F(MapSceneServerTest, MapsAskTheServerBeforeTheyOpenAndBeforeTheyReopen)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    server.clearRecords();

    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::MAP,
                                                            static_cast<ECreateCode>(6));
    // A MapScene was running already, so the name alone would not tell the new one. Its create
    // code and an existing window show that the dinner map has really opened.
    ASSERT_TRUE(pomutest::stepUntil([] {
        BaseScene* scene = BaseScene::getRunningBaseScene();
        return scene && std::string(scene->getSceneName()) == "MapScene" && scene->getCreateCode() == 6 &&
               scene->getWnd();
    }));
    EXPECT_EQ(server.requestCount("/dinner/getDinnerInfo"), 1u) << "the dinner map opens on its information";

    // A map of no event of its own (the normal map's dojo button) asks for the running dojo event's.
    EventInfo::getInstance()->addEventData("dojo1", 1, 16, 0, 4102444800000, 0, 0, 0, 0, false, {}, {}, 0, 0);
    // Result 405 is the code the window closes with for the dojo, and the scene that follows has
    // create code 4. Neither carries an event id, so the request has to take "dojo1" from the
    // event added above.
    BaseScene::getRunningBaseScene()->getWnd()->close(static_cast<EResultCode>(405));
    ASSERT_TRUE(pomutest::stepUntil([] {
        BaseScene* scene = BaseScene::getRunningBaseScene();
        return scene && std::string(scene->getSceneName()) == "MapScene" && scene->getCreateCode() == 4 &&
               scene->getWnd();
    }));
    EXPECT_EQ(server.requestCount("/eventDojo/getDojoInfo"), 1u) << "the dojo reopens on fresh information";
    // Looks into the request body, since the count alone would not show which event was asked for.
    for (const pomuserver::ReceivedRequest& request : server.requests()) {
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        if (request.path == "/eventDojo/getDojoInfo") {
            EXPECT_STREQ(body["eventId"].GetString(), "dojo1");
        }
    }
    EXPECT_NE(dynamic_cast<DojoWnd*>(BaseScene::getRunningBaseScene()->getWnd()), nullptr) << "the dojo map";
}

// Opens the map scene with a create code as a closing window does, and runs frames until its window exists.
// What the holders hold at that first frame is what the window was built on.
bool openMapScene(int code)
{
    // The scene change goes through the texture cache scene, so the new map is not there when this
    // call returns.
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::MAP,
                                                            static_cast<ECreateCode>(code));
    // Gives the replacement one frame to begin before the first look at the running scene.
    engine::testing::stepFrames(1);
    return pomutest::stepUntil([code] {
        BaseScene* scene = BaseScene::getRunningBaseScene();
        return scene && std::string(scene->getSceneName()) == "MapScene" && scene->getCreateCode() == code &&
               scene->getWnd();
    });
}

TEST_F(MapSceneServerTest, TheNormalAndDinnerMapsFetchTheirPouchStagesOncePerPeriodBeforeTheyOpen)
{
    constexpr const char* FAR = "4102444800000";
    const std::string period = std::string(R"("mapPouchEventList":[{"mapPouchEventSeq":7,"eventType":1,)") +
                               R"("startDate":0,"endDate":)" + FAR + R"(,"limitDate":)" + FAR + "}]";
    // Builds the stage reply for either map; the list name and the stage id are the differences.
    // The mapPouchEventSeq 7 has to equal the one in `period`, as it ties the stages to the
    // period.
    const auto pouch = [](const char* list, int stageId) {
        return pomuserver::Reply(std::string("{\"") + list + R"(":[{"mapPouchEventSeq":7,"stageId":)" +
                                 std::to_string(stageId) + R"(,"limitDate":)" + FAR +
                                 R"(,"receivedFlag":0,"rewardList":[{"commodityId":100,"paramId":0,"rewardCount":5}]}]})");
    };
    // The dinner information brings the pouch period, which holds for both maps.
    server.on("/dinner/getDinnerInfo", pomuserver::Reply("{" + period + "}"));
    server.on("/event/mapPouchStageInfo", pouch("mapPouchStageList", 3));
    server.on("/dinner/dinnerMapPouchStageInfo", pouch("mapPouchDinnerStageList", 100105));
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    // The first map opened without a known pouch period, so counting starts here.
    server.clearRecords();

    ASSERT_TRUE(openMapScene(6));
    // openMapScene returns as soon as the window exists, so data found now had arrived by the time
    // it was built.
    EXPECT_NE(DinnerInfo::getInstance()->getMapPouchStageData(100105), nullptr) << "before the dinner map was built";
    ASSERT_TRUE(openMapScene(1));
    const MapPouchStageData* bag = EventInfo::getInstance()->getMapPouchStageData(3);
    ASSERT_NE(bag, nullptr) << "before the normal map was built";
    ASSERT_EQ(bag->getRewardList().size(), 1u);
    EXPECT_EQ(bag->getRewardList()[0].getAmount(), 5);
    // The order follows from the data: the dinner information brings the period, and with it the
    // dinner map asks for its own stages. The normal map asks for its stages when it opens later.
    EXPECT_EQ(operations(), (std::vector<std::string>{"/dinner/getDinnerInfo", "/dinner/dinnerMapPouchStageInfo",
                                                      "/event/mapPouchStageInfo"}));

    // The same period again: each map opens on the stages it has.
    ASSERT_TRUE(openMapScene(6));
    ASSERT_TRUE(openMapScene(1));
    // The dinner information is asked for on each opening, but the stage lists stay at one request
    // because the period still has sequence 7.
    EXPECT_EQ(server.requestCount("/dinner/getDinnerInfo"), 2u);
    EXPECT_EQ(server.requestCount("/dinner/dinnerMapPouchStageInfo"), 1u);
    EXPECT_EQ(server.requestCount("/event/mapPouchStageInfo"), 1u);
}

TEST_F(MapSceneServerTest, AfterARestartTheLoginRefillsMyEventStageRecordsAndCompletedEventTutorials)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    // The first life completes two tutorials of the event "ev1"; the server keeps them with my stage records.
    GameManager::getInstance()->getGameData()->setLastEventId("ev1");
    // The call names no event; the body check below shows that the id comes from the last event id
    // set in the game data.
    EventTutorialInfo::getInstance()->reqSetTutorialLog(5001);
    EventTutorialInfo::getInstance()->reqSetTutorialLog(5003);
    ASSERT_TRUE(pomutest::stepUntil([this] { return server.requestCount("/tutorial/setEventTutorialLog") == 2; }));
    // Collects the ids the client really sent, here "5001,5003", so the login reply gives back
    // what the server was told and not what the test assumes.
    std::string ids;
    for (const auto& request : server.requests()) {
        if (request.path != "/tutorial/setEventTutorialLog")
            continue;
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        // Checked before the members are used, because rapidjson asserts when a missing member is
        // accessed.
        ASSERT_TRUE(body.IsObject() && body.HasMember("eventTutorialId"));
        EXPECT_STREQ(body["eventId"].GetString(), "ev1");
        ids += (ids.empty() ? "" : ",") + std::to_string(body["eventTutorialId"].GetInt());
    }
    // Stage 1001 has stars and 1002 has none, which separates a cleared stage from one that was
    // merely played.
    setLoginExtra(R"("eventStageList":[{"eventStageId":1001,"score":900,"star":3,"continueCount":1},)"
                  R"({"eventStageId":1002,"score":120,"star":0,"continueCount":0}],)"
                  R"("eventTutorialLogList":[{"eventId":"ev1","eventTutorialIdList":[)" + ids + "]}],");

    // A restart: the map goes, the game manager and everything it held with it; the loading logs in again.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The replacement takes effect while frames run. The map has to be gone before the manager it
    // uses is deleted.
    engine::testing::stepFrames(2);
    GameManager::deleteGameManager();
    // Shows that the restart really emptied the holders; otherwise the checks after the login
    // could pass on old data.
    EXPECT_FALSE(EventTutorialInfo::getInstance()->isCompletedTutorial(5001, "ev1"));
    EXPECT_EQ(EventStageInfo::getInstance()->getPlayerStageData(1001), nullptr);
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    // The first loading created a player through /login/newPlayer, so the one login in the whole
    // record is the one after the restart.
    EXPECT_EQ(server.requestCount("/login/login"), 1u);

    EventStageInfo* stages = EventStageInfo::getInstance();
    const PlayerStageData* cleared = stages->getPlayerClearedStageData(1001);
    ASSERT_NE(cleared, nullptr) << "the cleared event stage is cleared again";
    EXPECT_EQ(cleared->score, 900);
    EXPECT_EQ(cleared->starCount, 3);
    EXPECT_EQ(cleared->continueCount, 1);
    ASSERT_NE(stages->getPlayerStageData(1002), nullptr);
    // The cleared lookup gives null for a record with star 0, although the plain lookup above
    // finds it.
    EXPECT_EQ(stages->getPlayerClearedStageData(1002), nullptr) << "played, not cleared";
    EventTutorialInfo* tutorials = EventTutorialInfo::getInstance();
    EXPECT_TRUE(tutorials->isCompletedTutorial(5001, "ev1")) << "a completed event tutorial does not play again";
    EXPECT_TRUE(tutorials->isCompletedTutorial(5003, "ev1"));
    EXPECT_FALSE(tutorials->isCompletedTutorial(5002, "ev1"));
    EXPECT_FALSE(tutorials->isCompletedTutorial(5001, "ev2")) << "the log is the event's own";
}

TEST_F(MapSceneServerTest, AfterARestartTheLoginRefillsMyCompletedTutorialsFromTheLogTheServerWasSent)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_TRUE(TutorialInfo::getInstance()->getPlayerTutorialLog().empty()) << "a new player has done none";
    // The first life completes two tutorials; only completions are kept, a start is not.
    GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::NORMAL);
    // Three ways to write the log: two report a completion, while the direct request passes 1 and
    // reports a start. The server receives three requests and keeps 10101 and 10303 as completed.
    GameManager::getInstance()->setCompletedTutorial(10101);
    TutorialInfo::getInstance()->reqSetTutorialLog(10303);
    http()->reqSetTutorialLog(nullptr, 70301, 1);
    ASSERT_TRUE(pomutest::stepUntil([this] { return server.requestCount("/tutorial/setTutorialLog") == 3; }));
    // Receiving a request does not mean that its reply was handled, so the replies are let through
    // before the log is compared.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(tutorialLog.completed(), (std::vector<int>{10101, 10303}));

    // A restart: the game manager goes with everything it held; the login brings the log back.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::testing::stepFrames(2);
    GameManager::deleteGameManager();
    EXPECT_FALSE(TutorialInfo::getInstance()->isCompletedTutorial(10101));
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(server.requestCount("/login/login"), 1u);
    TutorialInfo* tutorials = TutorialInfo::getInstance();
    EXPECT_TRUE(tutorials->isCompletedTutorial(10101)) << "a completed tutorial does not play again";
    EXPECT_TRUE(tutorials->isCompletedTutorial(10303));
    EXPECT_FALSE(tutorials->isCompletedTutorial(70301)) << "started is not completed";
    EXPECT_EQ(tutorials->getPlayerTutorialLog(), (std::vector<int>{10101, 10303}));
}

} // namespace

namespace {

// The map's first tutorial is a talk of two steps. The master the title fetches after a master change may
// reword the chain or drop it.
class TutorialMasterReloadTest : public apptest::ShellServerTest
{
  protected:
    // The first step's id also stands for the whole chain when its completion is reported.
    static constexpr int FIRST_TUTORIAL = 10101;

    void SetUp() override
    {
        ShellServerTest::SetUp();
        // The handler asks for the version when a request arrives, not when it is installed. Once
        // a test changes the master, the next fetch therefore gets the other tutorial rows.
        server.on("/master/getAllMasterData", [this](const pomuserver::ReceivedRequest&) {
            const std::string version = masterVersion();
            return pomuserver::Reply(R"({"masterVersion":")" + version + R"(","masterData":{)" +
                                     R"("MastStage":[{"stageId":7,"mapId":1}],)" + tutorialRows(version) +
                                     "}}");
        });
    }
    void TearDown() override
    {
        // TutorialManager is a singleton, so a tutorial still waiting at the end would run on into
        // the next test. It is skipped while the scene and server are still there.
        TutorialManager::getInstance()->skipTutorial(false);
        ShellServerTest::TearDown();
    }

    /// The tutorial tables of a master version.
    virtual std::string tutorialRows(const std::string& version) const = 0;

    static const TutorialMast* currentStep() { return TutorialManager::getInstance()->getCurrentTutorial(); }
    static int currentStepId() { return currentStep() ? currentStep()->tutorialId : 0; }
    /// The talk open on the dialog layer and not closing, or null.
    static TutorialPomugamiDialog* talk()
    {
        // The layer can be missing while no scene provides one, which counts as no talk.
        engine::Node* layer = BaseDialog::getDialogLayer();
        if (!layer)
            return nullptr;
        for (engine::Node* child : layer->getChildren()) {
            auto* dialog = dynamic_cast<TutorialPomugamiDialog*>(child);
            // A dialog that is closing can still be a child of the layer. Taking it for the talk
            // of the next step would close it twice and miss the new one.
            if (dialog && !dialog->isClosing())
                return dialog;
        }
        return nullptr;
    }
    static bool waitForTalk()
    {
        return pomutest::stepUntil([] { return talk() != nullptr; });
    }

    // The first map leaves its first tutorial's talk waiting; the game server then says the master changed,
    // and the title's next loading fetches master "v2". Returns once the new master is held, still loading.
    void leaveTheFirstTutorialWaitingAndFetchANewMaster()
    {
        startLoading();
        // A failed ASSERT in here leaves this helper and not the test that called it.
        ASSERT_TRUE(waitForScene("MapScene"));
        ASSERT_TRUE(waitForTalk());
        ASSERT_EQ(currentStepId(), FIRST_TUTORIAL);

        ASSERT_TRUE(changeMasterAndGoToTitle("v2"));
        startLoading();
        ASSERT_TRUE(waitForScene("LoadingScene"));
        // Waits for the version and not for the map, so the caller gets the moment when the new
        // rows are held and no map has started its tutorial again.
        ASSERT_TRUE(
            pomutest::stepUntil([] { return GameManager::getInstance()->getMasterVersion() == "v2"; }));
        // One fetch from the first loading and one from the reload.
        ASSERT_EQ(server.requestCount("/master/getAllMasterData"), 2u);
    }
};

class TutorialKeptByTheNewMasterTest : public TutorialMasterReloadTest
{
  protected:
    // The new master puts a step 10103 between the two.
    std::string tutorialRows(const std::string& version) const override
    {
        // The chain is 10101, 10102 in the first master and 10101, 10103, 10102 in "v2", where the
        // nextId of 10101 changes from 10102 to 10103. A nextId of 0 ends the chain. The first row
        // alone has trigger 1; the others are reached through nextId.
        const bool changed = version == "v2";
        return std::string(R"("MastTutorial":[)") +
               R"({"tutorialId":10101,"type":201,"trigger":1,"stage":0,"nextId":)" +
               (changed ? "10103" : "10102") + "}," +
               (changed ? R"({"tutorialId":10103,"type":201,"trigger":0,"stage":0,"nextId":10102},)" : "") +
               R"({"tutorialId":10102,"type":201,"trigger":0,"stage":0,"nextId":0}],)" +
               R"("MastTutorialText":[{"tutorialId":10101,"seq":0,"text":"a","pomugamiType":1,"type":0},)" +
               R"({"tutorialId":10103,"seq":0,"text":"c","pomugamiType":1,"type":0},)" +
               R"({"tutorialId":10102,"seq":0,"text":"b","pomugamiType":1,"type":0}])";
    }
};

TEST_F(TutorialKeptByTheNewMasterTest, TheWaitingStepIsTheNewMastersRowAndTheTutorialCompletesThroughIt)
{
    leaveTheFirstTutorialWaitingAndFetchANewMaster();
    TutorialManager* tutorial = TutorialManager::getInstance();
    EXPECT_TRUE(tutorial->isPlaying());
    EXPECT_TRUE(tutorial->isPlaying(FIRST_TUTORIAL));
    ASSERT_EQ(currentStepId(), FIRST_TUTORIAL);
    // The id 10101 is the same in both masters, so the id alone would not show an old row. The
    // 10103 exists as a successor in the new one alone.
    EXPECT_EQ(currentStep()->nextId, 10103) << "the row of the master held now";
    // These questions are asked while the loading still runs, with the first talk as the waiting
    // step, and a talk step answers no to all of them.
    EXPECT_FALSE(tutorial->isMatrixTapable());
    EXPECT_FALSE(tutorial->isMatrixPomuSelectable());
    EXPECT_FALSE(tutorial->isPlayingStageInfoBeforeItem(0));
    EXPECT_FALSE(tutorial->isPlayingStageInfoAfterItem());
    EXPECT_FALSE(tutorial->isPlayingMyPomuExpandTutorial());

    // The map starts its first tutorial again; each talk's close moves on along the new chain.
    ASSERT_TRUE(waitForScene("MapScene"));
    std::vector<int> talked;
    // Three rounds, one for each step of the new chain. A talk has to be open before its step is
    // noted, because the close is what moves the tutorial on.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(waitForTalk());
        const int step = currentStepId();
        talked.push_back(step);
        talk()->close(E_RESULT_OK);
        // Waits for the id to differ, not for a given successor. After 10102 there is no step left
        // and the id becomes 0, which ends the last round.
        ASSERT_TRUE(pomutest::stepUntil([step] { return currentStepId() != step; }));
    }
    EXPECT_EQ(talked, (std::vector<int>{10101, 10103, 10102}));
    EXPECT_FALSE(tutorial->isPlaying());
    ASSERT_TRUE(pomutest::stepUntil([this] { return !tutorialLog.completed().empty(); }));
    // The whole chain is reported once under its first id; 10103 and 10102 leave no entry of their
    // own.
    EXPECT_EQ(tutorialLog.completed(), std::vector<int>{FIRST_TUTORIAL});
}

class TutorialDroppedByTheNewMasterTest : public TutorialMasterReloadTest
{
  protected:
    std::string tutorialRows(const std::string& version) const override
    {
        // Both tables come back empty, so the waiting step 10101 has no row to stand on after the
        // reload.
        if (version == "v2")
            return R"("MastTutorial":[],"MastTutorialText":[])";
        return R"("MastTutorial":[{"tutorialId":10101,"type":201,"trigger":1,"stage":0,"nextId":10102},)"
               R"({"tutorialId":10102,"type":201,"trigger":0,"stage":0,"nextId":0}],)"
               R"("MastTutorialText":[{"tutorialId":10101,"seq":0,"text":"a","pomugamiType":1,"type":0}])";
    }
};

TEST_F(TutorialDroppedByTheNewMasterTest, AStepTheNewMasterLacksReadsAsNoTutorialAndTheMapOpensWithoutOne)
{
    leaveTheFirstTutorialWaitingAndFetchANewMaster();
    TutorialManager* tutorial = TutorialManager::getInstance();
    // The tutorial was waiting when the master changed. With its row gone it has to read as not
    // playing, for its own id as well.
    EXPECT_FALSE(tutorial->isPlaying());
    EXPECT_FALSE(tutorial->isPlaying(FIRST_TUTORIAL));
    EXPECT_EQ(currentStep(), nullptr);
    EXPECT_FALSE(tutorial->isMatrixTapable());
    EXPECT_FALSE(tutorial->isPlayingStageInfoBeforeItem(0));
    EXPECT_FALSE(tutorial->isPlayingStageInfoAfterItem());
    EXPECT_FALSE(tutorial->isPlayingMyPomuExpandTutorial());
    // Moving on and skipping have to do nothing without a current step. The empty log at the end
    // shows that they reported no completion either.
    tutorial->advanceTutorial();
    tutorial->skipTutorial(true);

    ASSERT_TRUE(waitForScene("MapScene"));
    // An absence cannot be waited for, so the map gets 30 frames in which a talk could have
    // opened.
    engine::testing::stepFrames(30);
    EXPECT_EQ(talk(), nullptr);
    EXPECT_FALSE(tutorial->isPlaying());
    EXPECT_EQ(tutorial->getRunningTutorialId(), 0) << "the map's start found no chain";
    EXPECT_TRUE(tutorialLog.completed().empty()) << "nothing ended that could complete";
}

} // namespace

namespace {

// My character 5 and its skill rows; the master the title fetches again after a master change doubles the
// skill's effect.
class CharacterSkillMasterReloadTest : public apptest::ShellServerTest
{
  protected:
    void SetUp() override
    {
        ShellServerTest::SetUp();
        server.on("/master/getAllMasterData", [this](const pomuserver::ReceivedRequest&) {
            const std::string version = masterVersion();
            // The effect is the one value that differs between the versions, so a changed score
            // can come from the skill row alone.
            const std::string effect = version == "v2" ? "3.0" : "1.5";
            return pomuserver::Reply(
                R"({"masterVersion":")" + version +
                R"(","masterData":{"MastStage":[{"stageId":7,"mapId":1}],)" +
                R"("MastPomu":[{"pomuId":5,"baseScore":100,"growthScore":10,"maxSkillLv":5,)" +
                R"("activeSkillId":50,"activeSkillGrowthId":60}],)" +
                R"("MastPomuSkill":[{"skillId":50,"type":1}],)" +
                R"("MastPomuSkillGrowth":[{"skillGrowthId":60,"level":1,"requiredLevel":1,"effectVal":)" +
                effect + R"(,"probability":100}]}})");
        });
        // Character 5 stands at level 1 with skill level 1, which matches the one growth row in
        // the master.
        playerJson =
            R"({"playerId":"P-1","stageList":[],"playerPomu":[{"pomuId":5,"level":1,"skillLevel":1}]})";
    }
};

TEST_F(CharacterSkillMasterReloadTest,
       MyCharactersUseTheSkillRowsOfTheMasterFetchedAgainEvenWithoutNewPlayerData)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    ASSERT_NE(me, nullptr);
    // The base score of 100 times the effect of 1.5 gives 150.
    EXPECT_EQ(me->getScoreUpSkillAppliedPomuScore(5, 5), 150);

    // The master changes; the next login's reply carries no player data, so my record stays as it was.
    ASSERT_TRUE(changeMasterAndGoToTitle("v2"));
    // Without player data in the reply the record is not rebuilt, so the skill rows it refers to
    // have to be renewed by the master reload itself.
    server.on("/login/login", pomuserver::Reply(R"({"token":"T-2","playerId":"P-1"})"));
    startLoading();
    ASSERT_TRUE(waitForScene("LoadingScene"));
    ASSERT_TRUE(waitForScene("MapScene"));
    ASSERT_EQ(server.requestCount("/master/getAllMasterData"), 2u);
    // The same object as before, so the pointer taken in the first life is still good and the
    // score below comes from the old record with new rows.
    ASSERT_EQ(GameManager::getInstance()->getMyPlayerData(), me);
    const PlayerPomuData* five = me->getPlayerPomuData(5);
    ASSERT_NE(five, nullptr);
    // Checked before use, because the record holds its skill by pointer and the reload has to
    // point it at the row of the new master.
    ASSERT_NE(five->activeSkill, nullptr);
    EXPECT_EQ(five->activeSkill->skillId, 50);
    // The same base score of 100, now times 3.0.
    EXPECT_EQ(me->getScoreUpSkillAppliedPomuScore(5, 5), 300) << "the new master's effect";
}

} // namespace

namespace {

// Stage 7 allows 20 taps in master v1 and 33 in v2; master v3 has no stage 7.
class StageRuleMasterReloadTest : public apptest::ShellServerTest
{
  protected:
    void SetUp() override
    {
        ShellServerTest::SetUp();
        server.on("/master/getAllMasterData", [this](const pomuserver::ReceivedRequest&) {
            const std::string version = masterVersion();
            // Version v3 offers stage 8 with 40 moves instead, so a rule that took some other row
            // in place of the missing one would show 40.
            const std::string stage = version == "v3" ? R"({"stageId":8,"mapId":1,"moveCount":40})"
                                                      : std::string(R"({"stageId":7,"mapId":1,"moveCount":)") +
                                                            (version == "v2" ? "33" : "20") + "}";
            return pomuserver::Reply(R"({"masterVersion":")" + version +
                                     R"(","masterData":{"MastMap":[{"mapId":1,"mapType":0}],"MastStage":[)" + stage +
                                     "]}}");
        });
    }
    // Goes through the manager on each call instead of keeping a reference across a reload.
    static const GameRule& rule() { return GameManager::getInstance()->getGameData()->getGameRule(); }
};

TEST_F(StageRuleMasterReloadTest, AfterAMasterReloadTheStageRuleAnswersFromTheNewRowsOrAsNone)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    // Stage 7 starts in the puzzle, as the stage flow prepares it.
    StageInfo::getInstance()->initPrepareData(7);
    // The puzzle is entered directly, after the stage was prepared, so the rule belongs to stage 7
    // before the master changes.
    engine::Director::getInstance()->replaceScene(MainScene::createScene(E_CREATE_DEFAULT));
    ASSERT_TRUE(waitForScene("MainScene"));
    EXPECT_EQ(rule().getTapCount(), 20);

    // The master changes while the stage plays: the title, then the loading fetches it again.
    struct Reload {
        const char* version;
        int taps;
    };
    // The order counts: no stage is started between the reloads, so both rounds question the rule
    // of the same stage 7, first with a changed row and then with none.
    for (const Reload& r : {Reload{"v2", 33}, Reload{"v3", 0}}) {
        SCOPED_TRACE(r.version);
        ASSERT_TRUE(changeMasterAndGoToTitle(r.version));
        startLoading();
        // No wait for the loading scene is needed, as the title stands between and no old MapScene
        // can satisfy this.
        ASSERT_TRUE(waitForScene("MapScene"));
        EXPECT_EQ(rule().getTapCount(), r.taps) << "the rule of the stage started before the reload";
        const StageMast* row = rule().getStageMast();
        // A missing row has to give null and a tap count of 0 together, and a found row neither of
        // them.
        EXPECT_EQ(row != nullptr, r.taps != 0);
        if (row != nullptr) {
            EXPECT_EQ(row->stageId, 7);
            EXPECT_EQ(row->moveCount, r.taps);
        }
    }
}

} // namespace
