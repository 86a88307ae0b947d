#include "engine/Sprite.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        ASSERT_TRUE(pomutest::writeGradientPng(dir.file("grad.png"), 8, 4));
    }
    void TearDown() override
    {
        engine::AutoreleasePool::getInstance()->clear();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    static Color4B at(const Sprite* s, float x, float y)
    {
        Color4B c;
        return s->samplePoint(Vec2(x, y), c) ? c : Color4B(0, 0, 0, 0);
    }

    pomutest::TempDir dir;
};

TEST_F(SpriteTest, CreateFromFileRectAndFrames)
{
    Sprite* whole = Sprite::create("grad.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(8, 4));
    EXPECT_EQ(whole->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Node space has y up: the texture's top row is at the top of the node.
    EXPECT_EQ(at(whole, 0.5f, 3.5f), Color4B(0, 0, 7, 255));
    EXPECT_EQ(at(whole, 7.5f, 0.5f), Color4B(7, 3, 7, 255));

    Sprite* part = Sprite::create("grad.png", Rect(2, 1, 3, 2));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(3, 2));
    EXPECT_EQ(at(part, 0.5f, 1.5f), Color4B(2, 1, 7, 255));
    part->setFlippedX(true);
    part->setFlippedY(true);
    EXPECT_EQ(at(part, 0.5f, 1.5f), Color4B(4, 2, 7, 255));
    EXPECT_EQ(at(part, 3.5f, 0.5f), Color4B(0, 0, 0, 0)) << "outside the rect";

    // A trimmed frame: content is the untrimmed size, the rect sits at its offset.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey("grad.png");
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(texture, Rect(0, 0, 2, 2), false, Vec2(1, 0), Size(6, 4));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "trim.png");
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trim.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getContentSize(), Size(6, 4));
    EXPECT_EQ(trimmed->getOffsetPosition(), Vec2(3, 1));
    EXPECT_TRUE(trimmed->isFrameDisplayed(frame));
    EXPECT_TRUE(trimmed->getSpriteFrame()->getRect() == frame->getRect());

    trimmed->setTextureRect(Rect(0, 0, 8, 4));
    EXPECT_EQ(trimmed->getContentSize(), Size(8, 4));
    EXPECT_FALSE(trimmed->isFrameDisplayed(frame));
    trimmed->setSpriteFrame("trim.png");
    EXPECT_TRUE(trimmed->isFrameDisplayed(frame));

    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    empty->setTexture("grad.png");
    EXPECT_EQ(empty->getContentSize(), Size(8, 4)) << "an empty sprite takes the whole texture";

    testing::internal::CaptureStderr();
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    testing::internal::GetCapturedStderr();
}

} // namespace
