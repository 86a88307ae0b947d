/*
 * Checks which picture file the resource manager picks for an id, when it remembers the result and
 * what unloading lets go. The tests write small PNG files into a temp directory that serves as the
 * search path, then compare the end of the path of the returned texture. Master data is fed in as
 * JSON where a file name depends on it, and pictures fetched by URL come from a local HTTP server.
 * Textures sit both in the manager and in the engine's caches, so the teardown empties both.
 */
#include "Core/ResourcesManager.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/RapidJsonConfig.h"
#include "Data/BossInfo.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "ServerClock.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

const engine::Color4B WHITE{255, 255, 255, 255};

class ResourcesManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        GameManager::deleteGameManager();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "res/"});
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        resources = ResourcesManager::getInstance();
    }
    void TearDown() override
    {
        // The manager lets go of its textures before the engine caches are emptied and the engine
        // is reset. Otherwise a picture of this test could answer a lookup in the next one, where
        // the file no longer exists.
        resources->unloadAllPomuTexture();
        resources->unloadAllBossTexture();
        resources->unloadAllAreaMissionTexture();
        resources->unloadBoxGachaTexture();
        resources->unloadOrgImgTexture();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setSearchPaths({});
        GameManager::deleteGameManager();
        engine::testing::resetEngine();
    }
    void picture(const std::string& name, int size = 4) const
    {
        const std::string path = dir.file("res/" + name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A failed ASSERT in a helper ends only the helper, not the calling test; the test then
        // goes on and fails at its own lookup as well.
        ASSERT_TRUE(pomutest::writeSolidPng(path, size, size, WHITE));
    }
    // A missing texture gives an empty path, so the endsWith checks fail cleanly instead of
    // dereferencing null.
    static std::string pathOf(engine::Texture2D* texture) { return texture ? texture->getPath() : std::string(); }
    static bool endsWith(const std::string& text, const std::string& tail)
    {
        // The length check comes first because the subtraction is unsigned and would wrap around
        // for a text shorter than the tail.
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }

    pomutest::TempDir dir;
    ResourcesManager* resources = nullptr;
};

TEST_F(ResourcesManagerTest, CharacterPicturesFallBackAndAreRemembered)
{
    picture("ch/texture/ch_0012.png");
    engine::Texture2D* normal = resources->getPomuTexture(12, true);
    // Only the plain file exists, yet the lookup with true succeeds. The lookup with false must
    // then return the very same texture.
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(endsWith(pathOf(normal), "ch/texture/ch_0012.png"));
    EXPECT_EQ(resources->getPomuTexture(12, false), normal);
    EXPECT_EQ(resources->getPomuTexture(99, false), nullptr);

    // The key is copied out now, since the texture is not to be touched after the unload. It is
    // also the engine cache's key, which shows that unloading clears that cache too.
    const std::string key = pathOf(normal);
    ASSERT_NE(engine::TextureCache::getInstance()->getTextureForKey(key), nullptr);
    resources->unloadAllPomuTexture();
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(key), nullptr);
}

TEST_F(ResourcesManagerTest, APictureThatArrivesIsFoundOutsideAFrameAndFromTheNextFrame)
{
    // No frame is running here, so this miss must not be remembered: the next lookup has to find
    // the file written in between.
    EXPECT_EQ(resources->getPomuTexture(7, false), nullptr);
    picture("ch/texture/ch_0007.png");
    EXPECT_NE(resources->getPomuTexture(7, false), nullptr);
    resources->unloadAllPomuTexture();
    engine::TextureCache::getInstance()->removeAllTextures();

    // Inside frames, as the board makes its pieces: the picture written during one frame shows from the next.
    std::vector<engine::Texture2D*> seen;
    engine::Node* board = engine::Node::create();
    // The node has no parent to hold it, so the test keeps its own reference until the update is
    // unscheduled.
    board->retain();
    // The lookup comes before the file is written, so the first frame records a miss. The second
    // frame must look again and find the picture.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(board, 0, false, [&](float) {
        seen.push_back(resources->getPomuTexture(8, false));
        if (seen.size() == 1)
            picture("ch/texture/ch_0008.png");
    });
    engine::testing::stepFrames(2);
    // The callback refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(board);
    board->release();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], nullptr);
    EXPECT_NE(seen[1], nullptr);
}

TEST_F(ResourcesManagerTest, SlotsAndKeyedCaches)
{
    picture("ui/bx_134.png");
    picture("ui/bx_105.png");
    // Both expected names fit 100 plus the last two digits of the id: 1234 gives 134 and 5 gives
    // 105.
    engine::Texture2D* box = resources->loadBoxGachaTexture(1234);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(endsWith(pathOf(box), "ui/bx_134.png"));
    // There is one slot for this picture. While it is filled, another id still gets the held
    // texture, and only unloading lets id 5 load its own.
    EXPECT_EQ(resources->loadBoxGachaTexture(5), box);
    resources->unloadBoxGachaTexture();
    EXPECT_TRUE(endsWith(pathOf(resources->loadBoxGachaTexture(5)), "ui/bx_105.png"));

    picture("area/ui_mission_005.png");
    picture("area/ui_mission_di005.png");
    // The second argument selects the file: 3 gives the "di" picture and 0 the plain one. The
    // cache must therefore tell them apart although the area number is the same.
    engine::Texture2D* dinner = resources->getAreaMissionTexture(5, 3);
    engine::Texture2D* normal = resources->getAreaMissionTexture(5, 0);
    ASSERT_TRUE(dinner && normal);
    EXPECT_NE(dinner, normal);
    EXPECT_TRUE(endsWith(pathOf(dinner), "area/ui_mission_di005.png"));
    EXPECT_EQ(resources->getAreaMissionTexture(5, 3), dinner);
}

TEST_F(ResourcesManagerTest, BossPictureByResourceIdAndMapKind)
{
    picture("boss/gi_99999_000.png");
    picture("boss/gi_99999_007.png");
    picture("boss/gi_99999_00007.png");
    picture("boss/gi_99999_di005.png");
    rapidjson::Document master;
    // The resource id, not the boss id, ends up in the file name.
    master.Parse(R"({"MastBoss":[{"bossId":1,"resourceId":7},{"bossId":2,"resourceId":100005}]})");
    BossInfo::getInstance()->AddBossMastFromJson(master);

    EXPECT_TRUE(endsWith(pathOf(resources->getBossTexture(42)), "boss/gi_99999_000.png")); // no row: 0
    EXPECT_TRUE(endsWith(pathOf(resources->getBossTexture(1)), "boss/gi_99999_007.png"));
    // Boss 1 was already loaded under the other map type. The event type writes the number with
    // five digits, so the earlier texture must not be returned here.
    GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::EVENT);
    EXPECT_TRUE(endsWith(pathOf(resources->getBossTexture(1)), "boss/gi_99999_00007.png"));
    GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::DINNER);
    // From resource id 100005 only the 5 remains, written as "di005".
    EXPECT_TRUE(endsWith(pathOf(resources->getBossTexture(2)), "boss/gi_99999_di005.png"));
}

TEST_F(ResourcesManagerTest, EventPicturesUseTheResourceId)
{
    coretest::ServerClock clock;
    clock.setMs(1800000000000);
    picture("ui/texture/ui_dummy_craft_cr.png");
    picture("event/ev500_cr.png");
    picture("event/ev9x_info.png");
    rapidjson::Document master;
    master.Parse(R"({"MastEvent":[{"eventId":"ev9","extraId":"ev9x"},{"eventId":"ev500"}]})");
    auto* events = EventInfo::getInstance();
    events->AddEventMastFromJson(master);

    // The master row of ev500 alone is not enough: without an event record the dummy picture is
    // used.
    EXPECT_TRUE(endsWith(pathOf(resources->getCraftCrTexture()), "ui_dummy_craft_cr.png"));
    // The period runs from one second before to one second after the fixed server time, so the
    // event is active now.
    events->addEventData("ev500", 1, 18, clock.nowMs() - 1000, clock.nowMs() + 1000, 0, 0, 0, 0, false, {}, {}, 0, 0);
    EXPECT_TRUE(endsWith(pathOf(resources->getCraftCrTexture()), "event/ev500_cr.png"));

    EXPECT_EQ(resources->getMissionEventResourcesId("ev9"), "ev9"); // no record of kind 9, 11 or 23
    events->addEventData("ev9", 1, 11, 0, 0, 0, 0, 0, 0, false, {}, {}, 0, 0);
    EXPECT_EQ(resources->getMissionEventResourcesId("ev9"), "ev9x");
    // The master row of ev500 has no extraId, so the event id itself is the answer.
    EXPECT_EQ(resources->getMissionEventResourcesId("ev500"), "ev500");
    EXPECT_TRUE(endsWith(pathOf(resources->getRealGoodsTexture("ev9")), "event/ev9x_info.png"));
    // The common teardown does not unload this texture, so the test does it itself.
    resources->unloadRealGoodsTexture();
}

TEST_F(ResourcesManagerTest, MedalsArePackedUpToTheLargestTitle)
{
    for (int n = 1; n <= 3; ++n) {
        char name[64];
        std::snprintf(name, sizeof(name), "medal/ui_medal_%04d.png", n);
        picture(name, 8);
    }
    rapidjson::Document master;
    // The titles are out of order on purpose: the limit is the largest id, 2, and not the last one
    // listed. Picture 3 exists on disk but lies above the limit and must stay out.
    master.Parse(R"({"MastTitle":[{"titleId":2},{"titleId":1}]})");
    GameInfo::getInstance()->AddTitleMastFromJson(master);
    resources->loadMedalTexture();
    auto* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_NE(frames->getSpriteFrameByName("ui_medal_0002.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("ui_medal_0003.png"), nullptr);
    resources->unloadMedalTexture();
    EXPECT_EQ(frames->getSpriteFrameByName("ui_medal_0002.png"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.file("ui_medal_0.plist")));
}

class ExternalImageTest : public ResourcesManagerTest {
protected:
    // Runs frames until the condition holds, because a download's result reaches the listener
    // through the main loop. The condition is tested first, so one that already holds needs no
    // frame. After 20 seconds it gives up and returns false, so a lost answer fails the test
    // instead of hanging it.
    bool waitFor(const std::function<bool()>& done)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            engine::Director::getInstance()->mainLoop();
            std::this_thread::yield();
        }
        return true;
    }
};

TEST_F(ExternalImageTest, CachedDownloadedAndBrokenPictures)
{
    std::vector<bool> outcomes;
    // Declared after outcomes and therefore destroyed before it, so the callback's target outlives
    // the listener.
    EventManager listener;
    listener.addListener(EventManager::EVENT_EXTERNAL_IMAGE_DOWNLOADED, [&](engine::EventCustom* event) {
        outcomes.push_back(static_cast<engine::Value*>(event->getUserData())->asBool());
    });

    const std::string pngPath = dir.file("served.png");
    ASSERT_TRUE(pomutest::writeSolidPng(pngPath, 6, 6, WHITE));
    // Binary mode keeps the bytes unchanged; a newline conversion would damage the PNG.
    std::ifstream in(pngPath, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    pomutest::TestHttpServer server;
    pomutest::ScriptedReply good;
    good.body = png;
    good.contentType = "image/png";
    server.on("/good.png", good);
    pomutest::ScriptedReply broken;
    broken.body = "not a picture";
    server.on("/broken.png", broken);
    // A few dozen bytes whose header claims 8192 x 8192 pixels.
    const auto bomb = pomutest::pngClaiming(8192, 8192);
    server.on("/bomb.png", pomutest::ScriptedReply(200, std::string(bomb.begin(), bomb.end()), "image/png"));

    const std::string url = server.url("/good.png");
    // False means that the picture is not there yet; the outcome follows later as an event.
    EXPECT_FALSE(resources->getExternalImage(url, false));
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(CommonUtil::createKey(url)), nullptr);

    // From the cache: the event comes before the answer.
    EXPECT_TRUE(resources->getExternalImage(url, false));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));

    EXPECT_FALSE(resources->getExternalImage(server.url("/broken.png"), false));
    EXPECT_FALSE(resources->getExternalImage(server.url("/missing.png"), false));
    // The two downloads may finish in either order. Both report false, so the list is the same
    // either way.
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 4; }));
    // Decoded at four bytes per pixel, the claimed size would need 8192 x 8192 x 4 = 268435456
    // bytes. The picture must be reported as failed and leave no texture behind.
    EXPECT_FALSE(resources->getExternalImage(server.url("/bomb.png"), false));
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 5; }));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(CommonUtil::createKey(server.url("/bomb.png"))),
              nullptr);
    // One request in total shows that the second call for this URL was answered from the cache
    // without a download.
    EXPECT_EQ(server.requestCount("/good.png"), 1u);
}

} // namespace
