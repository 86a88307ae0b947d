#pragma once
// Dialogs against the Java stand-ins and the local game server together: the
// bridge frame (in-process JVM, stand-ins reset, a fresh writable directory)
// plus the local game server as the client's bootstrap, a scene with its
// dialog layer (kept alive while the game changes scenes), lenient animations
// and a directory on the search path for the projects a test writes, and my
// player.

#include "../Core/Platform/JavaLayerFixture.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "server/GameServer.h"
#include "support/DialogAnswer.h"
#include "support/MainLoopWait.h"
#include "support/TempDir.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"
#include "engine/network/HttpClient.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace pomutest {

class DialogServerJvmTest : public JavaLayerTest
{
  protected:
    static constexpr int64_t NOW = 1700000000000;

    void SetUp() override
    {
        JavaLayerTest::SetUp();
        if (IsSkipped())
            return;
        GameManager::setDeviceClock([] { return NOW; });
        ss::setLenientMode(true);
        ss::ResourceManager::getInstance()->removeAllData();
        _searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(art.path(), true);
        engine::network::HttpClient::getInstance()->setCookieFilename(art.file("cookies.txt"));
        HttpInfo::setBootstrapUrl(server.baseUrl());
        HttpInfo::setCaBundlePath(server.caBundlePath());
        scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        dialogLayer = engine::Node::create();
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        dialogLayer->setPosition(375, 667);
        layer->addChild(dialogLayer, 200);
        engine::Director::getInstance()->runWithScene(scene.get());
        rapidjson::Document player;
        player.Parse(R"({"playerId": "P-1", "userName": "me", "ruby": 100, "coin": 500, "clover": 5})");
        me = GameManager::getInstance()->setMyPlayerData(player);
        GameManager::getInstance()->setMyPlayerId("P-1");
        bool done = false;
        HttpInfo::getInstance()->reqHandshake([&](HttpData*) { done = true; }, false, false);
        ASSERT_TRUE(stepUntil([&] { return done; }));
        server.clearRecords();
        calls();
    }

    void TearDown() override
    {
        if (!TestJvm::get())
            return;
        if (dialogLayer)
            dialogLayer->removeAllChildren();
        engine::testing::stepFrames(1);
        GameManager::deleteGameManager();
        EXPECT_TRUE(stepUntil([] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
        HttpInfo::setBootstrapUrl("");
        HttpInfo::setCaBundlePath("");
        engine::network::HttpClient::getInstance()->setCookieFilename("");
        engine::FileUtils::getInstance()->setSearchPaths(_searchPaths);
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        JavaLayerTest::TearDown();
    }

    /// Writes a project under the art directory as the game's "ui/<dataKey>.ssbp".
    void writeProject(const std::string& dataKey, const std::vector<UiPack>& packs)
    {
        writeUiProject(art.file("ui/" + dataKey + ".ssbp"), packs);
    }
    /// Opens the dialog on the dialog layer and waits until it takes taps.
    template <typename T> T* show(T* dialog)
    {
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        BaseDialog::openDialog(dialog, [this](EResultCode code) { codes.push_back(code); }, 0);
        EXPECT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
        return dialog;
    }
    /// The open message dialog on the dialog layer, or null.
    [[nodiscard]] CommonDialog* message() const { return openDialogIn<CommonDialog>(dialogLayer); }
    /// The paths the game server answered since the last clear, in order.
    [[nodiscard]] std::vector<std::string> paths() const
    {
        std::vector<std::string> out;
        for (const auto& request : server.requests())
            out.push_back(request.path);
        return out;
    }
    /// A text member of the body of the last request to the path; empty without one.
    [[nodiscard]] std::string lastText(const std::string& path, const char* member) const
    {
        std::string value;
        for (const auto& request : server.requests()) {
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            if (request.path == path && body.IsObject() && body.HasMember(member) && body[member].IsString())
                value = body[member].GetString();
        }
        return value;
    }

    pomuserver::GameServer server;
    TempDir art;
    engine::RefPtr<engine::Scene> scene;
    engine::Node* dialogLayer = nullptr;
    PlayerData* me = nullptr;
    std::vector<EResultCode> codes;

  private:
    std::vector<std::string> _searchPaths;
};

} // namespace pomutest
