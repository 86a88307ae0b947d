/*
 * Packs small generated PNG files into atlas pages through TextureAtlasCache and checks where each
 * frame lands, which page it shares and which dictionary files appear on disk. Each test writes
 * numbered pictures under res/, calls add, looks the frames up by picture file name in the
 * engine's shared frame cache, and reads the return value as the number of pages. The same count
 * goes to remove, which has to take the frames and the files away again. The caches and search
 * paths belong to the whole process, so the fixture resets them around each test.
 */
#include "Core/TextureAtlasCache.h"

#include "support/ReadOnlyDirectory.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Pictures whose top row is `top` and every other row `rest`, so orientation shows.
void writePicture(const std::string& path, int width, int height, engine::Color4B top, engine::Color4B rest)
{
    // Four bytes per pixel, rows from the top. The cast to size_t comes first so that the product
    // is not computed in int.
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const engine::Color4B c = y == 0 ? top : rest;
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &pixels[(size_t(y) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The RefPtr holds a reference of its own, so the one that came with new is given back here
    // and the image is freed when the RefPtr goes.
    image->release();
    // An ASSERT in this helper returns from the helper only; the test that called it is marked
    // failed but runs on.
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), width, height));
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(image->saveToFile(path, false));
}

// Alpha counts too, so a pixel of the right colour but another opacity does not match.
bool sameColor(engine::Color4B a, engine::Color4B b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Keeps the source pictures (res/, the search path) apart from what the cache writes (save/, the
// writable path), so a dictionary found in save/ must come from the code under test.
class TextureAtlasCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "res/"});
        engine::FileUtils::getInstance()->setWritablePath(dir.path() + "save/");
        // Nothing else in the fixture makes this directory; writePicture creates only the parents
        // of the pictures.
        std::filesystem::create_directories(dir.file("save"));
    }
    void TearDown() override
    {
        // Also clears up after a test that stopped at an ASSERT before it reached its own remove
        // call.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::testing::resetEngine();
    }
    void writeMedal(int number, int width, int height, engine::Color4B top, engine::Color4B rest) const
    {
        char name[64];
        // The number is padded to four digits, so 1 gives ui_medal_0001.png; this must stay the
        // same pattern the tests pass to add.
        std::snprintf(name, sizeof(name), "res/medal/ui_medal_%04d.png", number);
        writePicture(dir.file(name), width, height, top, rest);
    }
    // Gives null for a name that is not registered, which is how the tests see that a picture was
    // left out or removed.
    static engine::SpriteFrame* frame(const char* name)
    {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    pomutest::TempDir dir;
};

const engine::Color4B RED{255, 0, 0, 255};
const engine::Color4B GREEN{0, 255, 0, 255};
const engine::Color4B BLUE{0, 0, 255, 255};

TEST_F(TextureAtlasCacheTest, SmallSeriesMakesOnePageOfUprightFrames)
{
    writeMedal(1, 10, 6, RED, BLUE);
    writeMedal(2, 4, 4, GREEN, GREEN);
    writeMedal(3, 8, 8, BLUE, RED);
    // The pattern is looked for in medal/ below the search path, for the numbers 1 to 3 inclusive.
    // The page's index, from 0, is added to the third argument to name the dictionary:
    // ui_medal_0.plist.
    ASSERT_EQ(TextureAtlasCache::add("ui_medal_%04d.png", "medal/", "ui_medal", 1, 3), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("save/ui_medal_0.plist")));

    engine::SpriteFrame* first = frame("ui_medal_0001.png");
    engine::SpriteFrame* second = frame("ui_medal_0002.png");
    ASSERT_TRUE(first && second && frame("ui_medal_0003.png"));
    EXPECT_EQ(first->getTexture(), second->getTexture());
    const engine::Rect r1 = first->getRect();
    const engine::Rect r2 = second->getRect();
    // A page begins with a 2-pixel border and leaves 2 pixels between neighbours: the first
    // picture is at x 2 and is 10 wide, so the second starts at 2 + 10 + 2 = 14.
    EXPECT_FLOAT_EQ(r1.origin.x, 2);
    EXPECT_FLOAT_EQ(r1.origin.y, 2);
    EXPECT_FLOAT_EQ(r1.size.width, 10);
    EXPECT_FLOAT_EQ(r1.size.height, 6);
    EXPECT_FLOAT_EQ(r2.origin.x, 14); // 2 pixels after the first
    EXPECT_FLOAT_EQ(r2.origin.y, 2);

    // The frame reads upright in the page: the red top row comes first.
    engine::Texture2D* page = first->getTexture();
    // Three pixels in is well inside the 10-pixel width; rows y, y + 1 and y + 5 are the first,
    // second and last of the picture's 6.
    const int x = static_cast<int>(r1.origin.x) + 3;
    const int y = static_cast<int>(r1.origin.y);
    EXPECT_TRUE(sameColor(page->getPixel(x, y), RED));
    EXPECT_TRUE(sameColor(page->getPixel(x, y + 1), BLUE));
    EXPECT_TRUE(sameColor(page->getPixel(x, y + 5), BLUE));
    EXPECT_EQ(page->getPixel(0, 0).a, 0); // the spacing stays transparent

    TextureAtlasCache::remove("ui_medal", 1);
    EXPECT_EQ(frame("ui_medal_0001.png"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.file("save/ui_medal_0.plist")));
}

// Number 3 is absent. With UNTIL_MISSING the run stops there and never gets to 4; with the fixed
// range 1 to 4 the gap is passed over and 4 is packed.
TEST_F(TextureAtlasCacheTest, MissingNumbersEndOrAreSkipped)
{
    writeMedal(1, 4, 4, RED, RED);
    writeMedal(2, 4, 4, RED, RED);
    writeMedal(4, 4, 4, RED, RED);
    EXPECT_EQ(TextureAtlasCache::add("ui_medal_%04d.png", "medal/", "until", 1, TextureAtlasCache::UNTIL_MISSING), 1);
    EXPECT_NE(frame("ui_medal_0002.png"), nullptr);
    EXPECT_EQ(frame("ui_medal_0004.png"), nullptr);
    // Frames are named after the pictures and not after the page, so this run's frames must go
    // before the next run's are looked up.
    TextureAtlasCache::remove("until", 1);

    EXPECT_EQ(TextureAtlasCache::add("ui_medal_%04d.png", "medal/", "ranged", 1, 4), 1);
    EXPECT_NE(frame("ui_medal_0004.png"), nullptr);
    EXPECT_EQ(frame("ui_medal_0003.png"), nullptr);
    TextureAtlasCache::remove("ranged", 1);
}

TEST_F(TextureAtlasCacheTest, ImageThatDoesNotFitStartsTheNextPage)
{
    // 370 x 660 pictures: two per row and two rows fit a 750 x 1334 page; the fifth does not.
    for (int n = 1; n <= 5; ++n)
        writeMedal(n, 370, 660, GREEN, GREEN);
    ASSERT_EQ(TextureAtlasCache::add("ui_medal_%04d.png", "medal/", "big", 1, 5), 2);
    // Across, 2 + 370 + 2 = 374 and 374 + 370 = 744, within 750. Down, 2 + 660 + 2 = 664 and 664 +
    // 660 = 1324, within 1334. A third row would start at 1326 and run off the page.
    const engine::Rect fourth = frame("ui_medal_0004.png")->getRect();
    EXPECT_FLOAT_EQ(fourth.origin.x, 374);
    EXPECT_FLOAT_EQ(fourth.origin.y, 664);
    const engine::Rect fifth = frame("ui_medal_0005.png")->getRect();
    EXPECT_FLOAT_EQ(fifth.origin.x, 2);
    EXPECT_FLOAT_EQ(fifth.origin.y, 2);
    // The fifth frame has the place a first picture gets, so only the differing texture proves
    // that it is on a new page.
    EXPECT_NE(frame("ui_medal_0005.png")->getTexture(), frame("ui_medal_0004.png")->getTexture());

    TextureAtlasCache::remove("big", 2);
    EXPECT_EQ(frame("ui_medal_0001.png"), nullptr);
    EXPECT_EQ(frame("ui_medal_0005.png"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.file("save/big_0.plist")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("save/big_1.plist")));
}

TEST_F(TextureAtlasCacheTest, ImageTallerThanAPageIsLeftOut)
{
    writeMedal(1, 4, 4, RED, RED);
    writeMedal(2, 20, 1400, RED, RED); // taller than the 1334-pixel page: fits on none
    writeMedal(3, 4, 4, GREEN, GREEN);
    // The tall picture closes the page it does not fit, though it gets no place itself. Medal 3
    // would have had room beside medal 1, at x 8, yet it opens a second page at x 2.
    ASSERT_EQ(TextureAtlasCache::add("ui_medal_%04d.png", "medal/", "tall", 1, 3), 2);
    EXPECT_EQ(frame("ui_medal_0002.png"), nullptr);
    ASSERT_NE(frame("ui_medal_0003.png"), nullptr);
    EXPECT_NE(frame("ui_medal_0003.png")->getTexture(), frame("ui_medal_0001.png")->getTexture());
    EXPECT_FLOAT_EQ(frame("ui_medal_0003.png")->getRect().origin.x, 2);
    TextureAtlasCache::remove("tall", 2);
}

// Uses one page name twice: first a good write of medals 1 and 2, then a failed write of medal 3
// over it, so a stale dictionary is there to be picked up by mistake.
TEST_F(TextureAtlasCacheTest, APageWhoseDictionaryCannotBeWrittenRegistersNoFrames)
{
    writeMedal(1, 4, 4, RED, RED);
    writeMedal(2, 4, 4, GREEN, GREEN);
    writeMedal(3, 4, 4, BLUE, BLUE);
    ASSERT_EQ(TextureAtlasCache::add("ui_medal_%04d.png", "medal/", "ui_medal", 1, 2), 1);
    ASSERT_NE(frame("ui_medal_0001.png"), nullptr);

    // The pictures stay readable for the unprivileged id the read-only guard takes.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::group_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    {
        // Holds only to the end of this block, so the add after it can write again.
        pomutest::ReadOnlyDirectory readOnly(dir.file("save/"));
        if (!readOnly.holds())
            GTEST_SKIP() << "this process can write into a read-only directory";
        // The older dictionary of medals 1 and 2 still stands at the page's path.
        EXPECT_EQ(TextureAtlasCache::add("ui_medal_%04d.png", "medal/", "ui_medal", 3, 3), 1);
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("save/ui_medal_0.plist")));
    // The page still counts in the return value, but neither the new picture nor the two named in
    // the older file may be served from it.
    EXPECT_EQ(frame("ui_medal_0001.png"), nullptr);
    EXPECT_EQ(frame("ui_medal_0002.png"), nullptr);
    EXPECT_EQ(frame("ui_medal_0003.png"), nullptr);

    // With the directory writable the same call replaces the dictionary: medal 3 appears and medal
    // 1 does not return.
    ASSERT_EQ(TextureAtlasCache::add("ui_medal_%04d.png", "medal/", "ui_medal", 3, 3), 1);
    EXPECT_NE(frame("ui_medal_0003.png"), nullptr);
    EXPECT_EQ(frame("ui_medal_0001.png"), nullptr);
    TextureAtlasCache::remove("ui_medal", 1);
}

} // namespace
