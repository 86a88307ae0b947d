/*
 * Points the client's shared settings at a local server and a temporary directory that live as
 * long as the test object, and clears those settings again at the end. A test starts a request,
 * then runs frames through the stepUntil helpers until a predicate sees the result. What was sent
 * is checked afterwards by parsing the bodies of the requests the server recorded.
 */
#include "support/GameServerTest.h"

#include "App/BaseScene.h"
#include "UI/CommonDialog.h"
#include "support/MainLoopWait.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

namespace pomutest {

void GameServerTest::SetUp()
{
    engine::testing::resetEngine();
    GameManager::deleteGameManager();
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    auto* client = engine::network::HttpClient::getInstance();
    client->setCookieFilename(dir.file("cookies.txt"));
    client->setTimeoutForConnect(10);
    client->setTimeoutForRead(20);
    HttpInfo::setBootstrapUrl(server.baseUrl());
    HttpInfo::setCaBundlePath(server.caBundlePath());
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
}

void GameServerTest::TearDown()
{
    GameManager::deleteGameManager();
    // Transfers still running finish into a client that is gone; let them land before the server goes.
    EXPECT_TRUE(pomutest::stepUntil(
        [] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
    // Reached even when the wait above gives up, because EXPECT_TRUE records the failure without
    // returning. An ASSERT there would skip this cleanup.
    HttpInfo::setBootstrapUrl("");
    HttpInfo::setCaBundlePath("");
    engine::network::HttpClient::getInstance()->setCookieFilename("");
    engine::testing::resetEngine();
}

void GameServerTest::bootstrap()
{
    bool done = false;
    http()->reqHandshake([&](HttpData*) { done = true; }, false, false);
    ASSERT_TRUE(stepUntil([&] { return done; }));
    // Drops the handshake's own requests, so the recorded fields a test reads come from its own
    // traffic. A timeout above returns from this function only; the calling test goes on unless it
    // checks for the failure.
    server.clearRecords();
}

bool GameServerTest::stepUntilIdle()
{
    return stepUntil([] {
        HttpInfo* client = HttpInfo::getInstance();
        // A stopped client counts as idle even with requests still queued. Otherwise both checks
        // are needed, as an empty queue can still leave one request in flight.
        return client->isStopped() || (client->getRequestQueue().empty() && !client->getRequestInFlight());
    });
}

bool GameServerTest::stepUntil(const std::function<bool()>& predicate)
{
    // The qualified name picks the free function; a bare stepUntil would find this member and
    // recurse without end.
    return pomutest::stepUntil(predicate);
}

CommonDialog* GameServerTest::errorDialog() const
{
    // Message dialogs lie on the running scene's dialog layer (the scene itself when it has none).
    engine::Node* layer = BaseDialog::getDialogLayer();
    return layer ? layer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME) : nullptr;
}

bool GameServerTest::closeErrorDialog()
{
    CommonDialog* dialog = errorDialog();
    if (!dialog)
        return false;
    dialog->close(E_RESULT_OK);
    return true;
}

bool GameServerTest::closeErrorDialogAndWaitForTitle()
{
    // A mark on the scene being left: an address could come back for the new scene, a tag does not.
    constexpr int LEFT_SCENE_TAG = 0x5e1f;
    engine::Director::getInstance()->getRunningScene()->setTag(LEFT_SCENE_TAG);
    if (!closeErrorDialog())
        return false;
    // The name alone is not enough: when the scene being left is itself a TitleScene, it would
    // match before any change took place.
    return stepUntil([] {
        BaseScene* layer = BaseScene::getRunningBaseScene();
        return engine::Director::getInstance()->getRunningScene()->getTag() != LEFT_SCENE_TAG && layer &&
               std::string(layer->getSceneName()) == "TitleScene";
    });
}

std::vector<int> intFieldsSent(const pomuserver::GameServer& server, const std::string& path,
                               const std::string& member)
{
    std::vector<int> values;
    for (const auto& request : server.requests()) {
        if (request.path != path)
            continue;
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        // A body that fails to parse leaves the document null, so IsObject has to come before
        // HasMember, which needs an object. IsInt also leaves out 1.5, "7" and numbers beyond the
        // range of int.
        if (body.IsObject() && body.HasMember(member.c_str()) && body[member.c_str()].IsInt())
            values.push_back(body[member.c_str()].GetInt());
    }
    return values;
}

int GameServerTest::lastField(const std::string& path, const std::string& member) const
{
    // Every match overwrites the value, so a last request without the member hides earlier ones:
    // bodies {"n":5} and then {} give -1, not 5.
    int value = -1;
    for (const auto& request : server.requests())
        if (request.path == path) {
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            value = body.IsObject() && body.HasMember(member.c_str()) && body[member.c_str()].IsInt()
                        ? body[member.c_str()].GetInt()
                        : -1;
        }
    return value;
}

} // namespace pomutest
