#include "UI/PictureIconSprite.h"

#include "Core/CommonUtil.h"
#include "Data/FriendData.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/testing/EngineTesting.h"
#include "support/MainLoopWait.h"

#include <gtest/gtest.h>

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
        engine::TextureCache::getInstance()->removeAllTextures();
        et::resetEngine();
    }
    /// Puts a 64 x 32 picture into the texture cache under the key of the address.
    static void cachePicture(const std::string& url)
    {
        std::vector<unsigned char> rgba(64 * 32 * 4, 200);
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 64, 32));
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
    EXPECT_FLOAT_EQ(shown->getScaleY(), 4.0f);
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(shown->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(PictureIconSpriteTest, AFailedDownloadCompletesOnceWithFalseAndShowsNothing)
{
    FriendData friendData;
    friendData.setFacebookPictureUrl("http://127.0.0.1:1/missing.png"); // nothing listens there
    PictureIconSprite* icon = PictureIconSprite::create();
    engine::RefPtr<PictureIconSprite> held(icon);
    std::vector<bool> results;
    icon->setPicture(&friendData, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(pomutest::stepUntil([&] { return !results.empty(); })) << "the download failed";
    et::stepFrames(5);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(icon->getShownNode(), nullptr);
}

TEST_F(PictureIconSpriteTest, ProfilePicturesOfAnUnknownKindAreEmpty)
{
    engine::Sprite* sprite = PictureIconSprite::createProfilePictureSprite(5, 2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    engine::Sprite* missing = PictureIconSprite::createProfilePictureSprite(5, 0);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), nullptr) << "no frame \"ui_usericon_d05.png\" in the cache";
}

} // namespace
