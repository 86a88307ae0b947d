/*
 * Checks the icon that shows a friend's picture from its address, taken from the texture cache or
 * downloaded, and the profile pictures made from sprite frames. A request reports through its
 * callback once, with true or false: inside setPicture for a cached picture, in a later main loop
 * step for a download. Downloads run against a local server in real time, so the tests step the
 * loop until a result arrives instead of counting frames.
 */
#include "UI/PictureIconSprite.h"

#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/FriendData.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/testing/EngineTesting.h"
#include "support/ImageFixtures.h"
#include "support/MainLoopWait.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace et = engine::testing;

class PictureIconSpriteTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        et::resetEngine();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }
    void TearDown() override
    {
        // Pictures are cached by address, so one left behind could answer a later test's request
        // without a download.
        engine::TextureCache::getInstance()->removeAllTextures();
        et::resetEngine();
    }
    /// Puts a 64 x 32 picture into the texture cache under the key of the address.
    static void cachePicture(const std::string& url)
    {
        // Four bytes a pixel, so 64 * 32 * 4 = 8192 bytes, matching the size given to
        // initWithRawData.
        std::vector<unsigned char> rgba(64 * 32 * 4, 200);
        engine::RefPtr<engine::Image> image(new engine::Image());
        // A new image starts with one reference and the RefPtr adds its own. Dropping the first
        // leaves the RefPtr as the only owner, and the image is freed when it goes.
        image->release();
        // A failed ASSERT leaves only this helper; the calling test goes on and fails later on the
        // missing picture.
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 64, 32));
        // The icon looks the picture up under a key made from the address, so the plain address
        // would not be found here.
        ASSERT_NE(engine::TextureCache::getInstance()->addImage(image.get(), CommonUtil::createKey(url)),
                  nullptr);
    }
};

TEST_F(PictureIconSpriteTest, ACachedPictureShowsAtOnceAndCompletesBeforeSetPictureReturns)
{
    const std::string url = "https://pictures.example/p1.png";
    cachePicture(url);
    FriendData friendData;
    friendData.setFacebookPictureUrl(url);
    PictureIconSprite* icon = PictureIconSprite::create();
    std::vector<bool> results;
    icon->setPicture(&friendData, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true}) << "once, although the cache also posts its event";
    auto* shown = dynamic_cast<engine::Sprite*>(icon->getShownNode());
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->getScaleX(), 2.0f) << "128 over 64";
    // 128 over 32. The axes scale separately, so a picture that is not square is stretched to fill
    // the square.
    EXPECT_FLOAT_EQ(shown->getScaleY(), 4.0f);
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The anchor set on the icon has to reach the node that shows the picture.
    EXPECT_EQ(shown->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(PictureIconSpriteTest, AFailedDownloadCompletesOnceWithFalseAndShowsNothing)
{
    FriendData friendData;
    friendData.setFacebookPictureUrl("http://127.0.0.1:1/missing.png"); // nothing listens there
    PictureIconSprite* icon = PictureIconSprite::create();
    // The icon has no parent, so this reference keeps it alive while frames are stepped. The test
    // above steps none and does without.
    engine::RefPtr<PictureIconSprite> held(icon);
    std::vector<bool> results;
    icon->setPicture(&friendData, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(pomutest::stepUntil([&] { return !results.empty(); })) << "the download failed";
    // Further frames give a wrongly repeated completion the chance to show up in the results.
    et::stepFrames(5);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(icon->getShownNode(), nullptr);
}

TEST_F(PictureIconSpriteTest, DownloadedPicturesWaitForTheirOwnDownloadAndSizeZeroClipsThem)
{
    pomutest::TempDir dir;
    ASSERT_TRUE(pomutest::writeSolidPng(dir.file("p.png"), 32, 16, engine::Color4B(10, 20, 30, 255)));
    // Binary mode keeps the PNG bytes unchanged on platforms that translate line ends.
    std::ifstream in(dir.file("p.png"), std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pomutest::TestHttpServer server;
    server.on("/fast.png", pomutest::ScriptedReply(200, png, "image/png"));
    pomutest::ScriptedReply slow(200, png, "image/png");
    // The delay keeps the second reply well behind the first, so the checks between the two see
    // one finished icon and one waiting.
    slow.delay = std::chrono::milliseconds(400);
    server.on("/slow.png", slow);

    FriendData fastFriend;
    fastFriend.setFacebookPictureUrl(server.url("/fast.png"));
    FriendData slowFriend;
    slowFriend.setFacebookPictureUrl(server.url("/slow.png"));
    engine::RefPtr<PictureIconSprite> fast(PictureIconSprite::create());
    engine::RefPtr<PictureIconSprite> clipped(PictureIconSprite::create());
    std::vector<bool> fastResults;
    std::vector<bool> slowResults;
    fast->setPicture(&fastFriend, [&](bool ok) { fastResults.push_back(ok); });
    clipped->setPicture(&slowFriend, [&](bool ok) { slowResults.push_back(ok); });
    // Set while the download is still running; the size is applied when the picture arrives.
    clipped->setDisplaySize(0);
    ASSERT_TRUE(pomutest::stepUntil([&] { return !fastResults.empty(); }));
    EXPECT_EQ(fastResults, std::vector<bool>{true});
    EXPECT_TRUE(slowResults.empty()) << "the other icon's download is not this one's";
    EXPECT_EQ(clipped->getShownNode(), nullptr);
    auto* sprite = dynamic_cast<engine::Sprite*>(fast->getShownNode());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 4.0f) << "128 over 32";
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 8.0f);

    ASSERT_TRUE(pomutest::stepUntil([&] { return !slowResults.empty(); }));
    et::stepFrames(3);
    EXPECT_EQ(slowResults, std::vector<bool>{true});
    auto* clip = dynamic_cast<engine::ClippingNode*>(clipped->getShownNode());
    ASSERT_NE(clip, nullptr) << "size 0 clips the picture to the profile frame";
    EXPECT_EQ(clip->getPosition(), engine::Vec2(22, 22));
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.0f);
    EXPECT_FALSE(clip->isInverted());
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    const engine::Node* inner = clip->getChildren().front();
    // The source is 32 x 16, so width and height are divided by different numbers to fill the
    // picture size.
    EXPECT_FLOAT_EQ(inner->getScaleX(), ResourcesManager::PICTURE_SIZE.width / 32);
    EXPECT_FLOAT_EQ(inner->getScaleY(), ResourcesManager::PICTURE_SIZE.height / 16);
    EXPECT_EQ(fastResults.size(), 1u) << "the later event completes nothing twice";
}

TEST_F(PictureIconSpriteTest, ProfilePicturesOfAnUnknownKindAreEmpty)
{
    // An unknown kind gives a sprite without a texture instead of null, so a caller still gets a
    // node it can add.
    engine::Sprite* sprite = PictureIconSprite::createProfilePictureSprite(5, 2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    engine::Sprite* missing = PictureIconSprite::createProfilePictureSprite(5, 0);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), nullptr) << "no frame \"ui_usericon_d05.png\" in the cache";
}

} // namespace
