#include "engine/Label.h"

#include "engine/FileUtils.h"
#include "engine/FontMetrics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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
        engine::FontMetrics::clearStandIns();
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
    // Width is that of the longest line, height counts the lines: "ab\ncde" gives 3 x 6 = 18 by 2
    // x 12 = 24. A trailing newline opens an empty line that still counts, so "ab\n" is 24 high,
    // while an empty text measures 0 by 0.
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
    // Changing the text or the size measures again at once: four glyphs give 4 x 6 = 24, and at
    // size 20 they give 4 x 12 = 48 by 24.
    Label* l = label("abc");
    l->setString("abcd");
    expectSize(l->getContentSize(), 24, 12);
    l->setSystemFontSize(20);
    expectSize(l->getContentSize(), 48, 24);
    EXPECT_EQ(l->getString(), "abcd");
    EXPECT_EQ(l->getStringLength(), 4);
    l->setTextColor(engine::Color4B(1, 2, 3, 4));
    EXPECT_EQ(l->getTextColor(), engine::Color4B(1, 2, 3, 4));
    // Effects stay out of the measured size: even with an outline of 3 the label remains 48 by 24,
    // so turning them on doesn't shift a layout.
    l->enableShadow(engine::Color4B::BLACK, Size(2, -2));
    l->enableOutline(engine::Color4B::WHITE, 3);
    expectSize(l->getContentSize(), 48, 24);
    EXPECT_TRUE(l->isShadowEnabled());
    EXPECT_EQ(l->getOutlineSize(), 3);
}

TEST_F(LabelTest, WrapsAtTheGivenWidth)
{
    Label* l = label("aaa bbb ccc");
    // 45 holds seven glyphs (42): "aaa bbb" fits and " ccc" goes over. The space at the break
    // belongs to neither line, and the content width is the widest line, 42, not the limit.
    l->setMaxLineWidth(45);
    EXPECT_EQ(l->getLines(), (std::vector<std::string>{"aaa bbb", "ccc"}));
    expectSize(l->getContentSize(), 42, 24);

    // A limit of 0 turns the line limit off, so the wrapping that follows comes from the
    // dimensions alone. Their height of 0 leaves the height to the text.
    l->setMaxLineWidth(0);
    l->setDimensions(45, 0);
    EXPECT_EQ(l->getStringNumLines(), 2);
    expectSize(l->getContentSize(), 45, 24); // the dimensions' width, the text's height

    l->setString("abcdefghij"); // a word wider than the line breaks inside
    // Four glyphs take 24 of the 25, so ten letters split as 4 + 4 + 2.
    l->setDimensions(25, 0);
    EXPECT_EQ(l->getLines(), (std::vector<std::string>{"abcd", "efgh", "ij"}));

    l->setString("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xa7\xe3\x81\x99"); // five wide characters
    // Two wide characters take 20 of the 25 and a third would need 30, so five make lines of 2, 2
    // and 1, each 12 high.
    EXPECT_EQ(l->getStringNumLines(), 3) << "wide characters break anywhere";
    expectSize(l->getContentSize(), 25, 36);

    l->setString("ab cd");
    // With both dimensions set the content size is the box itself, though the text needs just 30
    // by 12.
    l->setDimensions(100, 50);
    expectSize(l->getContentSize(), 100, 50);
    l->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    l->setVerticalAlignment(engine::TextVAlignment::CENTER);
    EXPECT_EQ(l->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
}

TEST_F(LabelTest, LettersHideAndShowOneByOneByCodePointUntilANewText)
{
    // The literal is split before the b because b is also a hex digit: joined, it would be read as
    // part of the \x82 escape.
    Label* label = Label::createWithTTF("a\xe3\x81\x82" "b", MISSING_FONT, 10); // a, a hiragana, b
    ASSERT_EQ(label->getStringLength(), 3);
    const float width = label->getContentSize().width;
    for (int i = 0; i < 3; ++i)
        label->setLetterVisible(i, false);
    // An index past the end is ignored; it neither fails nor alters the count.
    label->setLetterVisible(7, false);
    EXPECT_EQ(label->getVisibleLetterCount(), 0);
    label->setLetterVisible(1, true);
    EXPECT_FALSE(label->isLetterVisible(0));
    EXPECT_TRUE(label->isLetterVisible(1)) << "the wide letter is one code point";
    EXPECT_FALSE(label->isLetterVisible(3)) << "outside the text";
    EXPECT_EQ(label->getVisibleLetterCount(), 1);
    EXPECT_FLOAT_EQ(label->getContentSize().width, width) << "hidden letters keep their place";
    // A new text drops the old visibility flags. Index 0 was hidden before, yet both new letters
    // show.
    label->setString("cd");
    EXPECT_EQ(label->getVisibleLetterCount(), 2);
}

TEST_F(LabelTest, OverflowModes)
{
    Label* shrink = label("aaaa bbbb cccc");
    // 14 glyphs need 84 at size 10, so they wrap to two lines, 24 high in a box of 12.
    shrink->setDimensions(60, 12);
    EXPECT_EQ(shrink->getStringNumLines(), 2);
    shrink->setOverflow(Label::Overflow::SHRINK);
    // At 8 the text is 14 x 4.8 = 67.2 wide and still wraps to two lines, 19.2 high. At 7 it is
    // 58.8 by 8.4 and fits the box on one line.
    EXPECT_FLOAT_EQ(shrink->getRenderingFontSize(), 7) << "the first whole size down that fits";
    EXPECT_EQ(shrink->getStringNumLines(), 1);
    EXPECT_LE(shrink->getLineWidths()[0], 60);
    expectSize(shrink->getContentSize(), 60, 12);
    EXPECT_FLOAT_EQ(shrink->getSystemFontSize(), 10) << "the asked size is kept";
    // The search starts again from the asked size with each text, so a short one returns to 10
    // instead of staying at 7.
    shrink->setString("a");
    EXPECT_FLOAT_EQ(shrink->getRenderingFontSize(), 10) << "a text that fits is not shrunk";

    Label* clamp = label("aaa bbb ccc");
    // One line (12) fits into 13 and a second would reach 24, so CLAMP drops the whole second line
    // and keeps the box size.
    clamp->setDimensions(45, 13);
    clamp->setOverflow(Label::Overflow::CLAMP);
    EXPECT_EQ(clamp->getLines(), std::vector<std::string>{"aaa bbb"});
    expectSize(clamp->getContentSize(), 45, 13);

    Label* resize = label("aaa bbb ccc");
    // The height of 5 gives way to the two lines, 24, while the width of 45 is kept.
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
    // Repeating one glyph adds its advance each time, so twice the letters must give exactly twice
    // the width.
    wide->setString("WWWWWWWW");
    EXPECT_FLOAT_EQ(wide->getContentSize().width, one * 2);

    pomutest::TempDir dir;
    // The path exists but holds no font, so the label must fall back to the fixed metric, 3 x 6 =
    // 18. Standard error is captured to keep anything printed on the way out of the test output.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a font", dir.file("bad.ttf")));
    testing::internal::CaptureStderr();
    Label* fallback = Label::createWithTTF("abc", dir.file("bad.ttf"), 10);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fallback->isMeasuredWithFont());
    expectSize(fallback->getContentSize(), 18, 12);
}

TEST_F(LabelTest, AnAbsentFontMeasuresWithItsStandInFacesUntilItsOwnFileIsThere)
{
    using engine::FontMetrics;
    // The order matters: faces[0] is used as the Latin face and faces[1] as the CJK one.
    const std::vector<std::string> faces = FontMetrics::installedBoldSansFaces();
    if (faces.size() < 2)
        GTEST_SKIP() << "fonts-dejavu-core and fonts-wqy-microhei are not installed (scripts/setup installs them)";
    const std::string game = "fonts/Game-EB.ttf";
    FontMetrics::setStandIn(game, faces);
    ASSERT_TRUE(FontMetrics::hasStandIn(game));
    // Width of a text at size 20; the expected values below come from the same call with a face's
    // own path.
    auto width = [](const std::string& text, const std::string& font) {
        return Label::createWithTTF(text, font, 20)->getContentSize().width;
    };

    // Latin from the Latin face, kana from the CJK face (the Latin face has none), mixed texts from both.
    Label* latin = Label::createWithTTF("Wii", game, 20);
    EXPECT_TRUE(latin->isMeasuredWithFont());
    EXPECT_FLOAT_EQ(latin->getContentSize().width, width("Wii", faces[0]));
    const std::string kana = "\xe3\x81\x82\xe3\x81\x84"; // two hiragana
    EXPECT_FLOAT_EQ(width(kana, game), width(kana, faces[1]));
    EXPECT_NE(width(kana, game), width(kana, faces[0]));
    // The face is picked per glyph, not per text, so a mixed text is as wide as its parts, each
    // measured in its own face.
    EXPECT_FLOAT_EQ(width("W" + kana, game), width("W", faces[0]) + width(kana, faces[1]));
    // Lines take the height of the taller face even for a purely Latin text, so the height doesn't
    // jump when kana are added.
    const float tallest = std::max(Label::createWithTTF("x", faces[0], 20)->getLineHeight(),
                                   Label::createWithTTF("x", faces[1], 20)->getLineHeight());
    EXPECT_FLOAT_EQ(latin->getLineHeight(), tallest);

    // Shrinking to a box works on the real advances too.
    Label* fit = Label::createWithTTF("WWWWWWWW", game, 20);
    const float full = fit->getContentSize().width;
    // The box is half the text's width and one line high, so wrapping at the full size would
    // overflow it and the size has to go down.
    fit->setDimensions(full / 2, latin->getLineHeight());
    fit->setOverflow(Label::Overflow::SHRINK);
    EXPECT_LT(fit->getRenderingFontSize(), 20);
    for (float line : fit->getLineWidths())
        EXPECT_LE(line, full / 2);
    EXPECT_LE(fit->getLineHeight() * static_cast<float>(fit->getStringNumLines()), latin->getLineHeight());

    // The game's own file, once there, is measured instead: here a regular face under the bold's name.
    pomutest::TempDir dir;
    const std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(regular));
    const auto bytes = engine::FileUtils::getInstance()->getDataFromFile(regular);
    std::filesystem::create_directories(dir.file("fonts"));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(std::string(bytes.begin(), bytes.end()),
                                                                    dir.file(game)));
    engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
    EXPECT_FLOAT_EQ(width("Wii", game), width("Wii", regular));
    EXPECT_NE(width("Wii", game), width("Wii", faces[0]));

    // Without stand-ins an absent font keeps the fixed metric.
    FontMetrics::setStandIn("fonts/Other.ttf", {});
    EXPECT_FALSE(FontMetrics::hasStandIn("fonts/Other.ttf"));
    EXPECT_FALSE(Label::createWithTTF("abc", "fonts/Other.ttf", 10)->isMeasuredWithFont());
}

} // namespace
