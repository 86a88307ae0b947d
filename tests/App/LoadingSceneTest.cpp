#include "App/LoadingScene.h"

#include "App/PlayerData.h"
#include "ShellServerTest.h"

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
    server.clearRecords();

    startLoading();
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

    setLoginExtra(R"("eventStatus":1,"eventRewardList":[{"commodityId":801,"paramId":12,"amount":1}],)");
    startLoading();
    ASSERT_TRUE(waitForScene("LoadingScene"));
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(manager->getSpecialEventState(), 1);
    ASSERT_EQ(manager->getSpecialEventRewardList().size(), 1u);
    EXPECT_EQ(manager->getSpecialEventRewardList()[0]->getCommodityId(), 801);
    EXPECT_EQ(manager->getSpecialEventRewardList()[0]->getParamId(), 12);
    EXPECT_EQ(manager->getSpecialEventRewardList()[0]->getAmount(), 1);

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
    changed.systemStatus = 2;
    server.on("/handshake/handshake", changed);
    http()->reqHandshake([](HttpData*) {}, false, false);
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(messageDialog()->getTitle(), "LS_TEXT_MASTER_UPDATED");
    messageDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForScene("TitleScene"));
    EXPECT_EQ(GameManager::getInstance()->getMasterVersion(), GameManager::MASTER_VERSION_INVALID);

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
    std::filesystem::remove(dir.file("userKeyVerify.dat"));
    const std::string before = [&] {
        std::ifstream in(dir.file("userKey.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    startLoading();
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(messageDialog()->getTitle(), "LS_TEXT_LOGIN_ERROR");
    const auto ops = operations();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "/login/login"), 0);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "/login/newPlayer"), 0) << "no second account";
    messageDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForScene("TitleScene"));
    std::ifstream in(dir.file("userKey.dat"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before);
}

TEST_F(LoadingSceneTest, TheResourceListReplacesTheGameInfoList)
{
    serveResourceList({"3,0,0,common.zip,100,0", "1,2,2,en.zip,50,0", "bad line", "2,0,1,ios.zip,5,0"});
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    const auto& rows = GameInfo::getInstance()->getResouceMastList();
    ASSERT_EQ(rows.size(), 2u) << "a broken line and another platform's archive are dropped";
    EXPECT_EQ(rows[0]->filePath, "en.zip");
    EXPECT_EQ(rows[1]->filePath, "common.zip");
    EXPECT_TRUE(std::filesystem::exists(GameInfo::getResourceDirectory() + "downloadtmp.pm2"));
}

TEST_F(LoadingSceneTest, AFailedResourceListIsAskedForAgainAfterItsMessage)
{
    server.failNext("/resource/pm2/resource/resource.pm2", {pomuserver::Fault::SERVER_ERROR});
    startLoading();
    ASSERT_TRUE(waitForMessage());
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
    ASSERT_TRUE(pomutest::stepUntil([] {
        BaseScene* scene = BaseScene::getRunningBaseScene();
        return scene && std::string(scene->getSceneName()) == "MapScene" && scene->getCreateCode() == 6 &&
               scene->getWnd();
    }));
    EXPECT_EQ(server.requestCount("/dinner/getDinnerInfo"), 1u) << "the dinner map opens on its information";

    BaseScene::getRunningBaseScene()->getWnd()->close(static_cast<EResultCode>(405));
    ASSERT_TRUE(pomutest::stepUntil([] {
        BaseScene* scene = BaseScene::getRunningBaseScene();
        return scene && std::string(scene->getSceneName()) == "MapScene" && scene->getCreateCode() == 4;
    }));
    EXPECT_EQ(server.requestCount("/eventDojo/getDojoInfo"), 1u) << "the dojo reopens on fresh information";
}

} // namespace
