// The board game's video die against the Java stand-ins and the local game server: with a board-game video
// ready in the Java layer the map plays it, tells the server the video opened, and claims the die once the
// video has played to its end with its reward.

#include "Wnd/BoardGame/SugorokuIndoorMapWnd.h"

#include "../Core/Platform/JavaLayerFixture.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/RapidJsonConfig.h"
#include "Data/EventInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "server/GameServer.h"
#include "support/MainLoopWait.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "engine/anim/ResourceManager.h"
#include "engine/network/HttpClient.h"

#include <rapidjson/document.h>

namespace {

// The test's fixed present, in milliseconds. The event below runs from NOW - 3'600'000 (an hour
// earlier) to NOW + 86'400'000 (a day later), so it is open whatever the machine's real clock
// says.
constexpr int64_t NOW = 1700000000000;
constexpr const char* BONUS = "/tapjoy/sugorokuMovieDiceBonus";

class SugorokuVideoJvmTest : public pomutest::JavaLayerTest
{
  protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to look for it
        // and leave too.
        if (IsSkipped())
            return;
        ss::setLenientMode(true);
        engine::network::HttpClient::getInstance()->setCookieFilename(_cookies.file("cookies.txt"));
        HttpInfo::setBootstrapUrl(server.baseUrl());
        HttpInfo::setCaBundlePath(server.caBundlePath());
        GameManager::setDeviceClock([] { return NOW; });
        scene = engine::Scene::create();
        engine::Layer* sceneLayer = engine::Layer::create();
        scene->addChild(sceneLayer);
        // The layer carries the name BaseDialog defines and sits at order 200, above the map,
        // which is added at 0.
        engine::Node* dialogLayer = engine::Node::create();
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        sceneLayer->addChild(dialogLayer, 200);
        engine::Director::getInstance()->runWithScene(scene);

        GameManager* manager = GameManager::getInstance();
        rapidjson::Document master;
        // Board map 1 gets two blocks. The state parsed further down puts the player on blockId 2
        // of that map, so master and state have to agree on both ids.
        master.Parse(R"({"masterVersion":"1","masterData":{"MastEventSugorokuBoardBlock":[
            {"boardMapId":1,"blockId":1,"blockType":1},{"boardMapId":1,"blockId":2,"blockType":5}]}})");
        // A failed ASSERT here ends SetUp and gtest skips the test body, but TearDown still runs
        // and meets a null map.
        ASSERT_TRUE(manager->setMaster(master));
        manager->setMyPlayerData(std::make_unique<PlayerData>());
        manager->getGameData()->setLastEventId("ev5");
        EventInfo::getInstance()->addEventData("ev5", 1, 25, NOW - 3'600'000, NOW + 86'400'000, 0, 1, 0, 0,
                                               false, {}, {}, 0, 0);
        rapidjson::Document board;
        board.Parse(R"({"sugorokuExcecuteFlag":1,"boardMapId":1,"blockId":2,"sugorokuLap":0})");
        ASSERT_TRUE(SugorokuInfo::getInstance()->setSugorokuInfoFromJson(board));
        // Scripted before the map exists, so any claim it sends finds a reply waiting.
        server.on(BONUS, pomuserver::Reply(R"({"commodityId":7000,"amount":1})"));
        map = SugorokuIndoorMapWnd::createWithCode(static_cast<ECreateCode>(7));
        ASSERT_NE(map, nullptr);
        sceneLayer->addChild(map.get(), 0);
        map->open(nullptr);
        // Opening takes frames, so the test bodies start only once the map reports itself opened.
        ASSERT_TRUE(pomutest::stepUntil([this] { return map->isOpened(); }));
    }

    void TearDown() override
    {
        // TearDown runs after a skipped SetUp as well. Without a JVM none of the settings below
        // were changed.
        if (!pomutest::TestJvm::get())
            return;
        map = nullptr;
        // Requests still under way are let finish while the server member lives and the client
        // still has its URL and CA bundle; the resets follow only then.
        EXPECT_TRUE(pomutest::stepUntil(
            [] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
        // These flags live in a singleton that outlasts the fixture, so a later test would start
        // with them set.
        IronSourceManager::getInstance()->setIsSugorokuReward(false);
        IronSourceManager::getInstance()->setIsVideoReceiveReward(false);
        HttpInfo::setBootstrapUrl("");
        HttpInfo::setCaBundlePath("");
        engine::network::HttpClient::getInstance()->setCookieFilename("");
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        JavaLayerTest::TearDown();
    }

    // Reads back, in order of arrival, the movieStatus of each request recorded for BONUS;
    // requests to other paths are passed over.
    [[nodiscard]] std::vector<int> statusesSent() const
    {
        std::vector<int> out;
        for (const auto& request : server.requests()) {
            if (request.path != BONUS)
                continue;
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            // A body that is no object or lacks movieStatus becomes -1. It still counts towards
            // the size the test waits for, and then fails the comparison with {1, 0}.
            out.push_back(body.IsObject() && body.HasMember("movieStatus") ? body["movieStatus"].GetInt()
                                                                           : -1);
        }
        return out;
    }

    pomuserver::GameServer server;
    pomutest::TempDir _cookies;
    engine::Scene* scene = nullptr;
    engine::RefPtr<SugorokuIndoorMapWnd> map;
};

TEST_F(SugorokuVideoJvmTest, AReadyVideoTellsItsOpeningAndARewardedEndClaimsTheDie)
{
    // Without a video ready nothing happens.
    map->playVideo();
    // The video is shown with a delay, so its absence means something only after some frames have
    // passed.
    engine::testing::stepFrames(40);
    EXPECT_EQ(calls().find("playIronSourceRewardVideo"), std::string::npos);

    setFlag("isIronSourceRewardVideo:Sugoroku", true);
    IronSourceManager::getInstance()->setIsSugorokuReward(true);
    map->playVideo();
    std::string seen;
    ASSERT_TRUE(pomutest::stepUntil([&seen] {
        // Each reading is appended, so the call is found even if calls() hands over its log piece
        // by piece.
        seen += calls();
        return seen.find("playIronSourceRewardVideo(Sugoroku)") != std::string::npos;
    })) << "the video is shown half a second later";
    // The test dispatches the opening event itself, in place of a real video. The map answers with
    // its first BONUS request, whose status is 1.
    engine::Value opened(1);
    EventManager::dispatch(IronSourceManager::EVENT_ON_VIDEO_OPEN, &opened);
    ASSERT_TRUE(pomutest::stepUntil([this] { return statusesSent().size() == 1; }));
    // Set before the dismissal is dispatched, so the reward already counts as received when the
    // map hears that the video is gone.
    IronSourceManager::getInstance()->setIsVideoReceiveReward(true);
    engine::Value played(1);
    EventManager::dispatch(IronSourceManager::EVENT_ON_CONTENT_DISMISS, &played);
    ASSERT_TRUE(pomutest::stepUntil([this] { return statusesSent().size() == 2; }));
    // 1 was sent for the opening and 0 for the claim, in that order and once each.
    EXPECT_EQ(statusesSent(), (std::vector<int>{1, 0}));
    MapVideoRewardDialog* reward = nullptr;
    // The dialog turns up among the map's direct children some frames after the claim, so the
    // search is repeated on every step.
    ASSERT_TRUE(pomutest::stepUntil([&] {
        for (engine::Node* child : map->getChildren())
            if ((reward = dynamic_cast<MapVideoRewardDialog*>(child)) != nullptr)
                return true;
        return false;
    }));
}

} // namespace
