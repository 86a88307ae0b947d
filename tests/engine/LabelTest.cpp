#include "engine/Label.h"

#include "engine/FileUtils.h"
#include "engine/FontMetrics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::Label;
using engine::Size;

// No such font ships: the fixed metric measures (0.6 x size per code point,
// 1.0 x size for wide characters, 1.2 x size per line).
const char* const MISSING_FONT = "fonts/TT_SPSeurat-EB.ttf";

class LabelTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        engine::AutoreleasePool::getInstance()->clear();
        engine::FontMetrics::purgeCache();
        engine::FileUtils::destroyInstance();
    }
    static Label* label(const std::string& text, float size = 10)
    {
        return Label::createWithTTF(text, MISSING_FONT, size);
    }
};

void expectSize(const Size& actual, float width, float height)
{
    EXPECT_FLOAT_EQ(actual.width, width);
    EXPECT_FLOAT_EQ(actual.height, height);
}

TEST_F(LabelTest, FixedMetricSizesGrowWithText)
{
    const struct {
        const char* text;
        float width;
        float height;
    } cases[] = {
        {"", 0, 0},
        {"abc", 18, 12},
        {"abcdef", 36, 12},
        {"a b", 18, 12},
        {"\xe6\x97\xa5\xe6\x9c\xac", 20, 12},         // two CJK characters
        {"a\xe3\x81\x82", 16, 12},                      // latin + hiragana
        {"ab\ncde", 18, 24},
        {"ab\n", 12, 24},
        {"\xff\xfe", 12, 12},                           // invalid bytes: one glyph each
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Label* l = label(c.text);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->isMeasuredWithFont());
        expectSize(l->getContentSize(), c.width, c.height);
    }
    Label* l = label("abc");
    l->setString("abcd");
    expectSize(l->getContentSize(), 24, 12);
    l->setSystemFontSize(20);
    expectSize(l->getContentSize(), 48, 24);
    EXPECT_EQ(l->getString(), "abcd");
    EXPECT_EQ(l->getStringLength(), 4);
    l->setTextColor(engine::Color4B(1, 2, 3, 4));
    EXPECT_EQ(l->getTextColor(), engine::Color4B(1, 2, 3, 4));
    l->enableShadow(engine::Color4B::BLACK, Size(2, -2));
    l->enableOutline(engine::Color4B::WHITE, 3);
    expectSize(l->getContentSize(), 48, 24);
    EXPECT_TRUE(l->isShadowEnabled());
    EXPECT_EQ(l->getOutlineSize(), 3);
}

TEST_F(LabelTest, WrapsAtTheGivenWidth)
{
    Label* l = label("aaa bbb ccc");
    l->setMaxLineWidth(45);
    EXPECT_EQ(l->getLines(), (std::vector<std::string>{"aaa bbb", "ccc"}));
    expectSize(l->getContentSize(), 42, 24);

    l->setMaxLineWidth(0);
    l->setDimensions(45, 0);
    EXPECT_EQ(l->getStringNumLines(), 2);
    expectSize(l->getContentSize(), 45, 24); // the dimensions' width, the text's height

    l->setString("abcdefghij"); // a word wider than the line breaks inside
    l->setDimensions(25, 0);
    EXPECT_EQ(l->getLines(), (std::vector<std::string>{"abcd", "efgh", "ij"}));

    l->setString("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xa7\xe3\x81\x99"); // five wide characters
    EXPECT_EQ(l->getStringNumLines(), 3) << "wide characters break anywhere";
    expectSize(l->getContentSize(), 25, 36);

    l->setString("ab cd");
    l->setDimensions(100, 50);
    expectSize(l->getContentSize(), 100, 50);
    l->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    l->setVerticalAlignment(engine::TextVAlignment::CENTER);
    EXPECT_EQ(l->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
}

TEST_F(LabelTest, OverflowModes)
{
    Label* shrink = label("aaaa bbbb cccc");
    shrink->setDimensions(60, 12);
    EXPECT_EQ(shrink->getStringNumLines(), 2);
    shrink->setOverflow(Label::Overflow::SHRINK);
    EXPECT_FLOAT_EQ(shrink->getRenderingFontSize(), 7) << "the first whole size down that fits";
    EXPECT_EQ(shrink->getStringNumLines(), 1);
    EXPECT_LE(shrink->getLineWidths()[0], 60);
    expectSize(shrink->getContentSize(), 60, 12);
    EXPECT_FLOAT_EQ(shrink->getSystemFontSize(), 10) << "the asked size is kept";
    shrink->setString("a");
    EXPECT_FLOAT_EQ(shrink->getRenderingFontSize(), 10) << "a text that fits is not shrunk";

    Label* clamp = label("aaa bbb ccc");
    clamp->setDimensions(45, 13);
    clamp->setOverflow(Label::Overflow::CLAMP);
    EXPECT_EQ(clamp->getLines(), std::vector<std::string>{"aaa bbb"});
    expectSize(clamp->getContentSize(), 45, 13);

    Label* resize = label("aaa bbb ccc");
    resize->setDimensions(45, 5);
    resize->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    expectSize(resize->getContentSize(), 45, 24);
}

TEST_F(LabelTest, MeasuresWithFreeTypeWhenTheFontExists)
{
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!engine::FileUtils::getInstance()->isFileExist(font))
        GTEST_SKIP() << "no DejaVu font on this machine to measure with";
    Label* narrow = Label::createWithTTF("iiii", font, 20);
    Label* wide = Label::createWithTTF("WWWW", font, 20);
    ASSERT_TRUE(narrow->isMeasuredWithFont());
    EXPECT_GT(narrow->getContentSize().width, 0);
    EXPECT_GT(wide->getContentSize().width, narrow->getContentSize().width * 2) << "real advances differ";
    EXPECT_GT(narrow->getContentSize().height, 20);
    const float one = wide->getContentSize().width;
    wide->setString("WWWWWWWW");
    EXPECT_FLOAT_EQ(wide->getContentSize().width, one * 2);

    pomutest::TempDir dir;
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a font", dir.file("bad.ttf")));
    testing::internal::CaptureStderr();
    Label* fallback = Label::createWithTTF("abc", dir.file("bad.ttf"), 10);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fallback->isMeasuredWithFont());
    expectSize(fallback->getContentSize(), 18, 12);
}

} // namespace
