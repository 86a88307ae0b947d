#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using engine::Director;
using engine::FileUtils;
using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->setSearchPaths({dir.path()});
        ASSERT_TRUE(pomutest::writeSolidPng(dir.file("red.png"), 4, 2, {255, 0, 0, 255}));
        ASSERT_TRUE(pomutest::writeSolidPng(dir.file("blue.png"), 1, 1, {0, 0, 255, 255}));
    }
    void TearDown() override
    {
        TextureCache::destroyInstance();
        Director::getInstance()->reset();
        FileUtils::destroyInstance();
    }

    pomutest::TempDir dir;
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, CachesByFullPathAndKey)
{
    Texture2D* red = cache->addImage("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getPixelsWide(), 4);
    EXPECT_EQ(red->getPixelsHigh(), 2);
    EXPECT_EQ(red->getPixel(3, 1), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(cache->addImage(dir.file("red.png")), red) << "the same file is one texture";
    EXPECT_EQ(cache->getTextureForKey("red.png"), red);
    EXPECT_EQ(cache->getTextureForKey(dir.file("red.png")), red);
    EXPECT_EQ(red->getPath(), dir.file("red.png"));

    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    ASSERT_TRUE(image->initWithImageFile("blue.png"));
    Texture2D* keyed = cache->addImage(image.get(), "http://host/icon_1");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->getTextureForKey("http://host/icon_1"), keyed);
    EXPECT_EQ(cache->addImage(image.get(), "http://host/icon_1"), keyed);

    testing::internal::CaptureStderr();
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.png"), std::string::npos);
    EXPECT_EQ(cache->getTextureCount(), 2u);

    cache->removeTextureForKey("http://host/icon_1");
    EXPECT_EQ(cache->getTextureForKey("http://host/icon_1"), nullptr);
    cache->removeTexture(red);
    EXPECT_EQ(cache->getTextureForKey("red.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesInUse)
{
    Texture2D* red = cache->addImage("red.png");
    ASSERT_NE(cache->addImage("blue.png"), nullptr);
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::createWithTexture(red);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("red.png"), red);
    EXPECT_EQ(cache->getTextureForKey("blue.png"), nullptr);

    sprite.reset();
    engine::AutoreleasePool::getInstance()->clear();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    cache->addImage("red.png");
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AsyncCompletesOnTheMainLoopOnce)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<std::string, Texture2D*>> done;
    bool onMainThread = true;
    auto record = [&](const std::string& name) {
        return [&, name](Texture2D* texture) {
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            done.emplace_back(name, texture);
        };
    };
    testing::internal::CaptureStderr();
    cache->addImageAsync("red.png", record("red"));
    cache->addImageAsync("missing.png", record("missing"));
    cache->addImageAsync("blue.png", record("blue"));
    EXPECT_TRUE(done.empty()) << "never called back from inside the request";

    // The decoder runs on its own thread; the main loop picks up each result in a later frame.
    for (int frame = 0; frame < 200000 && done.size() < 3; ++frame) {
        Director::getInstance()->mainLoop(1.0f / 60.0f);
        std::this_thread::yield();
    }
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(done.size(), 3u);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(done[0].first, "red");
    EXPECT_EQ(done[0].second, cache->getTextureForKey("red.png"));
    EXPECT_EQ(done[1].first, "missing");
    EXPECT_EQ(done[1].second, nullptr);
    EXPECT_EQ(done[2].second, cache->getTextureForKey("blue.png"));
    for (int frame = 0; frame < 5; ++frame)
        Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(done.size(), 3u);
}

// In a process of its own, where nothing has made the Director: the first asynchronous load makes it
// before its loader thread can, and the picture arrives through the main loop of that one Director.
// The picture is large enough that decoding it outlasts the return from the call.
int loadBeforeAnyDirector()
{
    if (Director::hasInstance()) {
        std::fputs("a Director existed before the load\n", stderr);
        return 2;
    }
    int result = 0;
    {
        pomutest::TempDir dir;
        FileUtils::getInstance()->setSearchPaths({dir.path()});
        if (!pomutest::writeSolidPng(dir.file("large.png"), 1024, 1024, {0, 255, 0, 255}))
            return 3;
        const std::thread::id mainThread = std::this_thread::get_id();
        int calls = 0;
        bool onMainThread = false;
        Texture2D* loaded = nullptr;
        TextureCache::getInstance()->addImageAsync("large.png", [&](Texture2D* texture) {
            ++calls;
            onMainThread = std::this_thread::get_id() == mainThread;
            loaded = texture;
        });
        if (!Director::hasInstance()) {
            std::fputs("the loader started with no Director made\n", stderr);
            result = 1;
        }
        Director* director = Director::getInstance();
        for (int frame = 0; frame < 200000 && calls == 0; ++frame) {
            director->mainLoop(1.0f / 60.0f);
            std::this_thread::yield();
        }
        if (calls != 1 || !onMainThread || !loaded || loaded->getPixelsWide() != 1024) {
            std::fprintf(stderr, "the main loop's Director brought %d completions\n", calls);
            result = 1;
        }
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }
    return result;
}

TEST(TextureCacheFirstUseTest, AnAsyncLoadBeforeAnyDirectorMakesItFirstAndCompletesThroughIt)
{
    // A fresh copy of this executable runs the load: in this one, earlier tests have made the Director.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(loadBeforeAnyDirector()), testing::ExitedWithCode(0), "");
}

} // namespace
