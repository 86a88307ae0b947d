#pragma once
// The game-start loading and the resource download against the local game server: its scripts for the
// master, login and new-player operations, the resource server's files (scrambled archives made on the
// spot), and scene helpers. Screens open in lenient mode.

#include "App/BaseScene.h"
#include "App/ClearTextureCacheScene.h"
#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "App/ResourceDownload.h"
#include "Core/LocalizedManager.h"
#include "Data/GameInfo.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "server/TutorialLogKeeper.h"
#include "support/GameServerTest.h"
#include "support/MainLoopWait.h"
#include "support/ZipBuilder.h"

#include "engine/Director.h"
#include "engine/anim/ResourceManager.h"

#include <atomic>
#include <string>
#include <vector>

namespace apptest {

class ShellServerTest : public pomutest::GameServerTest
{
  protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        ss::setLenientMode(true);
        ss::ResourceManager::getInstance()->removeAllData();
        ConfigData::resetInstance();
        LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
        server.on("/master/getMasterVersion", [this](const pomuserver::ReceivedRequest&) {
            return pomuserver::Reply(R"({"masterVersion":")" + masterVersion() + R"("})");
        });
        server.on("/master/getAllMasterData", [this](const pomuserver::ReceivedRequest&) {
            return pomuserver::Reply(R"({"masterVersion":")" + masterVersion() +
                                     R"(","masterData":{"MastStage":[{"stageId":7,"mapId":1}]}})");
        });
        server.on("/login/newPlayer", [this](const pomuserver::ReceivedRequest&) {
            return pomuserver::Reply(R"({"token":"T-new","playerId":"P-new","userKey":"UK-new",)" +
                                     tutorialLog.loginMember() + R"(,"playerData":)" + playerJson + "}");
        });
        server.on("/login/login", [this](const pomuserver::ReceivedRequest&) {
            return pomuserver::Reply(R"({"token":"T-1","playerId":"P-1",)" + loginExtra() +
                                     tutorialLog.loginMember() + R"(,"playerData":)" + playerJson + "}");
        });
        tutorialLog.attach(server);
        serveResourceList({});
    }

    void TearDown() override
    {
        ConfigData::resetInstance();
        GameServerTest::TearDown();
        ss::ResourceManager::getInstance()->removeAllData();
        ss::setLenientMode(false);
    }

    [[nodiscard]] std::string masterVersion() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _masterVersion;
    }
    void setMasterVersion(const std::string& version)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _masterVersion = version;
    }

    /// The resource list: one archive a line, "version,langId,osCode,filePath,fileSize,clientRev".
    void serveResourceList(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        server.serveFile(std::string("/resource") + ResourceDownload::RESOURCE_LIST_PATH, text);
    }
    /// An archive of the entries, its first bytes scrambled as the resource server keeps them.
    [[nodiscard]] std::string scrambledZip(const std::vector<pomutest::ZipEntry>& entries,
                                           const std::string& linkName = "") const
    {
        const std::string path = dir.file("made.zip");
        if (linkName.empty())
            pomutest::writeZip(path, entries);
        else
            pomutest::writeZipWithSymlink(path, entries, linkName, "/etc/passwd");
        std::vector<unsigned char> bytes = pomutest::readBytes(path);
        ResourceDownload::unscrambleHeader(bytes);
        return {bytes.begin(), bytes.end()};
    }
    void serveArchive(const std::string& filePath, const std::string& bytes)
    {
        server.serveFile("/resource/" + filePath, bytes);
    }

    static std::string runningSceneName()
    {
        BaseScene* layer = BaseScene::getRunningBaseScene();
        return layer ? layer->getSceneName() : "";
    }
    static bool waitForScene(const std::string& name)
    {
        return pomutest::stepUntil([&] { return runningSceneName() == name; });
    }
    /// The message dialog on the running scene's dialog layer, or null.
    static CommonDialog* messageDialog()
    {
        engine::Node* layer = BaseDialog::getDialogLayer();
        return layer ? layer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME) : nullptr;
    }
    static bool waitForMessage()
    {
        return pomutest::stepUntil([] { return messageDialog() != nullptr; });
    }
    /// The paths the game server answered, in order, without the bootstrap.
    [[nodiscard]] std::vector<std::string> operations() const
    {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) {
            if (request.path != "/login/getServerUrl")
                paths.push_back(request.path);
        }
        return paths;
    }
    /// The game server's next handshake says the master changed to the version; the message it brings leads
    /// to the title. False when the message or the title did not come.
    [[nodiscard]] bool changeMasterAndGoToTitle(const std::string& version)
    {
        setMasterVersion(version);
        pomuserver::Reply changed;
        changed.systemStatus = 2;
        server.on("/handshake/handshake", changed);
        http()->reqHandshake([](HttpData*) {}, false, false);
        if (!waitForMessage())
            return false;
        messageDialog()->close(E_RESULT_OK);
        return waitForScene("TitleScene");
    }
    /// Starts the loading as the title does.
    static void startLoading()
    {
        engine::Director::getInstance()->replaceScene(
            ClearTextureCacheScene::createNextScene(ClearTextureCacheScene::LOADING, E_CREATE_DEFAULT));
    }

    std::string playerJson = R"({"playerId":"P-1","stageList":[]})";
    /// My completed tutorials as the server keeps them; both login replies carry them.
    pomuserver::TutorialLogKeeper tutorialLog;
    /// Members put before "playerData" in the login reply, each ending in a comma.
    [[nodiscard]] std::string loginExtra() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _loginExtra;
    }
    void setLoginExtra(const std::string& members)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _loginExtra = members;
    }

  private:
    mutable std::mutex _mutex;
    std::string _loginExtra;
    std::string _masterVersion = "v1";
};

} // namespace apptest
