/*
 * Draws sprites, a clipping node and a nine-slice into small render textures and compares single
 * pixels with worked-out colours. Drawing goes between begin and end, and the result is read from
 * a saved file, a new image or the page's own texture. World y grows upwards while image rows
 * count down from the top, so in a picture of height h, world row y is image row h - 1 - y.
 */
#include "engine/RenderTexture.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/ui/Scale9Sprite.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4B;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;

const Color4B BLACK(0, 0, 0, 255);
const Color4B RED(255, 0, 0, 255);
const Color4B BLUE(0, 0, 255, 255);

class RenderTextureTest : public ::testing::Test {
protected:
    // The temporary directory serves both as search path and as writable path, so bare names are
    // found there and saved files land there. The gradient stores the column in red and the row
    // from the top in green, so a pixel's colour tells where it came from.
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        ASSERT_TRUE(pomutest::writeSolidPng(dir.file("red.png"), 2, 2, RED));
        ASSERT_TRUE(pomutest::writeSolidPng(dir.file("blue.png"), 2, 1, BLUE));
        ASSERT_TRUE(pomutest::writeGradientPng(dir.file("grad.png"), 6, 6));
    }
    // Releases what the tests left in the director, the texture cache and the file utilities. The
    // temporary directory is a member, so it goes after this.
    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    // Anchors at the lower-left corner, so x and y name the first world pixel the sprite covers.
    static Sprite* placed(const std::string& file, float x, float y)
    {
        Sprite* s = Sprite::create(file);
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(x, y);
        return s;
    }
    // Pixel of an upright image: row 0 is the top.
    static Color4B pixel(const engine::Image* image, int x, int row)
    {
        const auto& d = image->getData();
        // Four bytes per pixel, row by row: in an image 8 wide, (1, 4) starts at byte (4 x 8 + 1)
        // x 4 = 132. The image must be RGBA and the position inside it; neither is checked here.
        const size_t i = (static_cast<size_t>(row) * image->getWidth() + x) * 4;
        return {d[i], d[i + 1], d[i + 2], d[i + 3]};
    }

    pomutest::TempDir dir;
};

TEST_F(RenderTextureTest, TwoSpritesSavedAndReadBack)
{
    engine::RefPtr<RenderTexture> rt = RenderTexture::create(8, 6);
    ASSERT_TRUE(rt);
    Sprite* red = placed("red.png", 1, 1);
    Sprite* blue = placed("blue.png", 4, 3);
    blue->setScale(2.0f); // 2 x 1 becomes 4 x 2
    Sprite* half = placed("blue.png", 0, 5);
    half->setOpacity(128);

    rt->beginWithClear(0, 0, 0, 1);
    EXPECT_EQ(RenderTexture::getActive(), rt.get());
    red->visit();
    blue->visit();
    half->visit();
    rt->end();
    EXPECT_EQ(RenderTexture::getActive(), nullptr);

    std::vector<std::string> saved;
    ASSERT_TRUE(rt->saveToFile("shot.png", true, [&](RenderTexture* from, const std::string& path) {
        EXPECT_EQ(from, rt.get());
        saved.push_back(path);
    }));
    EXPECT_TRUE(saved.empty()) << "the completion comes in a later frame";
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    // Two frames ran, yet the completion came once, with the full path and not the bare name.
    ASSERT_EQ(saved, std::vector<std::string>{dir.file("shot.png")});

    engine::RefPtr<engine::Image> image(new engine::Image());
    // A new object starts with a count of 1 and the RefPtr adds its own; this gives up the first,
    // so the RefPtr is the only owner.
    image->release();
    ASSERT_TRUE(image->initWithImageFile(dir.file("shot.png"))) << image->getError();
    ASSERT_EQ(image->getWidth(), 8);
    ASSERT_EQ(image->getHeight(), 6);
    // World y grows upwards; the saved picture is upright (world y 0 is its last row).
    EXPECT_EQ(pixel(image, 0, 5), BLACK);
    // The red square covers world x and y 1 to 2, which are rows 4 and 3 of this picture of height
    // 6.
    EXPECT_EQ(pixel(image, 1, 4), RED);
    EXPECT_EQ(pixel(image, 2, 3), RED);
    EXPECT_EQ(pixel(image, 3, 3), BLACK);
    EXPECT_EQ(pixel(image, 1, 2), BLACK);
    // At double scale the blue sprite covers x 4 to 7 and world y 3 to 4, which are rows 2 and 1.
    EXPECT_EQ(pixel(image, 4, 2), BLUE);
    EXPECT_EQ(pixel(image, 7, 1), BLUE);
    EXPECT_EQ(pixel(image, 3, 1), BLACK);
    const Color4B mixed = pixel(image, 1, 0);
    EXPECT_NEAR(mixed.b, 128, 1) << "half opacity over black";
    EXPECT_EQ(mixed.a, 255);

    // Without alpha the file is RGB; with a failing path the completion still comes, with "".
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(dir.file("taken.png")));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rt->saveToFile("taken.png", false, [&](RenderTexture*, const std::string& path) {
        saved.push_back(path);
    }));
    testing::internal::GetCapturedStderr();
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(saved.back(), "");
}

TEST_F(RenderTextureTest, RotatedSpriteAndGameAtlasLayout)
{
    engine::RefPtr<RenderTexture> rt = RenderTexture::create(4, 4);
    // 6 x 6 gradient turned a quarter clockwise about its bottom-left corner at (0, 4):
    // its bottom row (texture row 5) runs down the left column of the picture.
    Sprite* grad = placed("grad.png", 0, 4);
    grad->setRotation(90);
    rt->begin();
    grad->visit();
    rt->end();
    engine::RefPtr<engine::Image> image(rt->newImage());
    image->release();
    EXPECT_EQ(pixel(image, 0, 0), Color4B(0, 5, 7, 255));
    // Going down the left column walks along the texture's bottom row, so three pixels down is
    // column 3 of row 5. The gradient is larger than the picture and is cut off at its edges.
    EXPECT_EQ(pixel(image, 0, 3), Color4B(3, 5, 7, 255));
    EXPECT_EQ(pixel(image, 3, 0), Color4B(0, 2, 7, 255));

    // A sprite drawn flipped vertically at (x, y) lands upright at texture rect (x, y),
    // which is how the game packs atlas pages into a render texture.
    engine::RefPtr<RenderTexture> page = RenderTexture::create(8, 8);
    Sprite* packed = placed("grad.png", 2, 1);
    // In the page's texture, rows count up from world y 0. The flip puts the image's top row
    // lowest, at world y 1, which is the first row of the rect.
    packed->setFlippedY(true);
    page->beginWithClear(0, 0, 0, 0);
    packed->visit();
    page->end();
    Sprite* fromPage = Sprite::createWithTexture(page->getTexture(), engine::Rect(2, 1, 6, 6));
    Color4B c;
    // The point is in the sprite's own space with y upwards, so (0.5, 5.5) is the centre of its
    // top-left pixel.
    ASSERT_TRUE(fromPage->samplePoint(Vec2(0.5f, 5.5f), c));
    EXPECT_EQ(c, Color4B(0, 0, 7, 255)) << "top-left of the packed image";
    ASSERT_TRUE(fromPage->samplePoint(Vec2(5.5f, 0.5f), c));
    EXPECT_EQ(c, Color4B(5, 5, 7, 255));
}

TEST_F(RenderTextureTest, ClippingNodeAndNineSliceComposite)
{
    engine::RefPtr<RenderTexture> rt = RenderTexture::create(8, 8);
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->drawSolidRect(Vec2(0, 0), Vec2(4, 4), engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    Sprite* big = placed("red.png", 0, 0);
    // Scaled to 8 by 8 the red sprite fills the whole picture, so any black pixel is the
    // clipping's doing.
    big->setScale(4.0f);
    clip->addChild(big);

    rt->beginWithClear(0, 0, 0, 1);
    clip->visit();
    rt->end();
    engine::RefPtr<engine::Image> inside(rt->newImage());
    inside->release();
    // The stencil lets through x 0 to 3 and world y 0 to 3, which are rows 4 to 7. Pixel (4, 4) is
    // just right of it and (3, 3) just above.
    EXPECT_EQ(pixel(inside, 3, 4), RED);
    EXPECT_EQ(pixel(inside, 4, 4), BLACK);
    EXPECT_EQ(pixel(inside, 3, 3), BLACK);

    clip->setInverted(true);
    rt->beginWithClear(0, 0, 0, 1);
    clip->visit();
    rt->end();
    engine::RefPtr<engine::Image> outside(rt->newImage());
    outside->release();
    EXPECT_EQ(pixel(outside, 3, 4), BLACK);
    EXPECT_EQ(pixel(outside, 4, 4), RED);

    // Nine-slice: caps of 2 keep their pixels, the middle stretches.
    auto* nine = engine::ui::Scale9Sprite::create(engine::Rect(2, 2, 2, 2), "grad.png");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getInsetLeft(), 2);
    EXPECT_EQ(nine->getInsetRight(), 2);
    EXPECT_EQ(nine->getInsetBottom(), 2);
    nine->setPreferredSize(engine::Size(8, 6));
    EXPECT_EQ(nine->getContentSize(), engine::Size(8, 6));
    EXPECT_EQ(nine->toOriginalPoint(Vec2(1, 1)), Vec2(1, 1));
    // In the right cap the distance to the edge is kept: 8 - 7.5 = 0.5, so 6 - 0.5 = 5.5. The
    // middle is scaled from 4 wide back to 2, so x 4 gives 2 + (4 - 2) / 2 = 3.
    EXPECT_EQ(nine->toOriginalPoint(Vec2(7.5f, 1)), Vec2(5.5f, 1));
    EXPECT_EQ(nine->toOriginalPoint(Vec2(4, 3)), Vec2(3, 3));
    nine->setAnchorPoint(Vec2(0, 0));
    // Cleared to transparent, so that an untouched pixel shows by its alpha of 0. The slice is 6
    // high at the bottom of 8 rows and fills rows 2 to 7.
    rt->beginWithClear(0, 0, 0, 0);
    nine->visit();
    rt->end();
    engine::RefPtr<engine::Image> stretched(rt->newImage());
    stretched->release();
    EXPECT_EQ(pixel(stretched, 0, 2), Color4B(0, 0, 7, 255)) << "top-left corner kept";
    EXPECT_EQ(pixel(stretched, 7, 2), Color4B(5, 0, 7, 255)) << "top-right corner kept";
    EXPECT_EQ(pixel(stretched, 7, 7), Color4B(5, 5, 7, 255)) << "bottom-right corner kept";
    EXPECT_EQ(pixel(stretched, 0, 0).a, 0) << "above the 6-high slice nothing is drawn";
}

} // namespace
