#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/TextureCache.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::FileUtils;
using engine::Rect;
using engine::SpriteFrameCache;
using engine::Value;
using engine::ValueMap;

ValueMap frame(int x, int y, int w, int h)
{
    return ValueMap{{"x", Value(x)}, {"y", Value(y)}, {"w", Value(w)}, {"h", Value(h)}};
}

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(dir.file("ui")));
        FileUtils::getInstance()->setSearchPaths({dir.path()});
        ASSERT_TRUE(pomutest::writeGradientPng(dir.file("ui/sheet.png"), 16, 8));
        ValueMap trimmed = frame(4, 0, 3, 2);
        trimmed["offsetX"] = 1.5f;
        trimmed["offsetY"] = -1;
        trimmed["sourceW"] = 6;
        trimmed["sourceH"] = 4;
        ValueMap rotated = frame(8, 0, 4, 2);
        rotated["rotated"] = true;
        ValueMap frames{
            {"a.png", Value(frame(0, 0, 4, 4))},
            {"trimmed.png", Value(trimmed)},
            {"rotated.png", Value(rotated)},
            {"outside.png", Value(frame(14, 6, 4, 4))},
            {"malformed.png", Value(ValueMap{{"x", Value("left")}, {"w", Value(1)}, {"h", Value(1)}})},
            {"not a map", Value(3)},
        };
        ValueMap sheet{{"frames", Value(frames)},
                       {"metadata", Value(ValueMap{{"textureFileName", Value("sheet.png")}})}};
        ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(sheet, dir.file("ui/sheet.plist")));
    }
    void TearDown() override
    {
        SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        FileUtils::destroyInstance();
    }

    pomutest::TempDir dir;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, SheetFramesByName)
{
    testing::internal::CaptureStderr();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/sheet.plist"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("\"outside.png\" lies outside"), std::string::npos) << log;
    EXPECT_NE(log.find("\"malformed.png\" is malformed"), std::string::npos) << log;
    EXPECT_EQ(cache->getSpriteFrameByName("outside.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("malformed.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("unknown.png"), nullptr);

    engine::SpriteFrame* a = cache->getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getTexture(), engine::TextureCache::getInstance()->getTextureForKey("ui/sheet.png"));
    EXPECT_EQ(a->getRect(), Rect(0, 0, 4, 4));
    EXPECT_FALSE(a->isRotated());
    EXPECT_EQ(a->getOriginalSize(), engine::Size(4, 4));

    engine::SpriteFrame* t = cache->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getOffset(), engine::Vec2(1.5f, -1));
    EXPECT_EQ(t->getOriginalSize(), engine::Size(6, 4));
    EXPECT_EQ(t->getPixel(0, 0), engine::Color4B(4, 0, 7, 255));

    // Stored turned clockwise: 4 wide x 2 high upright, 2 x 4 in the texture at (8, 0).
    engine::SpriteFrame* r = cache->getSpriteFrameByName("rotated.png");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isRotated());
    EXPECT_EQ(r->getPixel(0, 0), engine::Color4B(9, 0, 7, 255)) << "upright top-left is the stored top-right";
    EXPECT_EQ(r->getPixel(3, 0), engine::Color4B(9, 3, 7, 255));
    EXPECT_EQ(r->getPixel(0, 1), engine::Color4B(8, 0, 7, 255));

    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("ui/sheet.plist"));
    cache->removeSpriteFramesFromFile("ui/sheet.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("a.png"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("ui/sheet.plist"));
}

TEST_F(SpriteFrameCacheTest, GivenTextureAndDictionary)
{
    ASSERT_TRUE(pomutest::writeSolidPng(dir.file("other.png"), 16, 8, {1, 2, 3, 255}));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/sheet.plist", "other.png"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(cache->getSpriteFrameByName("a.png")->getPixel(0, 0), engine::Color4B(1, 2, 3, 255));

    // The atlas pages the game builds: string geometry of the plist-like sheet, on a texture it made.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("ui/sheet.png");
    ValueMap entry{{"aliases", Value(engine::ValueVector{})},
                   {"spriteOffset", Value("{0, 0}")},
                   {"spriteSize", Value("{3, 2}")},
                   {"spriteSourceSize", Value("{3, 2}")},
                   {"textureRect", Value("{{5, 6}, {3, 2}}")},
                   {"textureRotated", Value(false)}};
    ValueMap page{{"frames", Value(ValueMap{{"ui_medal_0012.png", Value(entry)}})},
                  {"metadata", Value(ValueMap{{"format", Value(3)}})}};
    ASSERT_TRUE(cache->addSpriteFramesWithDictionary(page, texture));
    engine::SpriteFrame* medal = cache->getSpriteFrameByName("ui_medal_0012.png");
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->getRect(), Rect(5, 6, 3, 2));
    EXPECT_EQ(medal->getPixel(2, 1), engine::Color4B(7, 7, 7, 255));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(cache->addSpriteFramesWithDictionary(ValueMap{}, texture));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("missing.plist"));
    testing::internal::GetCapturedStderr();
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsFramesInUse)
{
    testing::internal::CaptureStderr();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/sheet.plist"));
    testing::internal::GetCapturedStderr();
    engine::AutoreleasePool::getInstance()->clear();
    engine::RefPtr<engine::SpriteFrame> held = cache->getSpriteFrameByName("a.png");
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameByName("a.png"), held.get());
    EXPECT_EQ(cache->getSpriteFrameByName("trimmed.png"), nullptr);
}

} // namespace
