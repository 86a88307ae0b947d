/*
 * Checks the text helpers of CommonUtil: dates built from localized patterns, small string
 * functions, random bools, and labels, font sizes and line wrapping measured on engine labels. The
 * fixture writes its own jp and en string tables into a temporary directory, makes that the search
 * path and pins the time zone to UTC, so the expected texts do not depend on the machine. Tests
 * that depend on a language select it first, and the helpers then take pattern, font or wrapping
 * rule from it. Width limits are derived from measured labels, not from fixed numbers.
 */
#include "Core/CommonUtil.h"

#include "Core/LocalizedManager.h"
#include "ServerClock.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/testing/EngineTesting.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

using coretest::ServerClock;

namespace {

// The time zone and the search paths belong to the whole process, so SetUp changes them and
// TearDown restores the zone and empties the paths. Otherwise later tests would look into a
// deleted directory.
class CommonUtilTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text is copied before setenv, which may invalidate the pointer from getenv. hadTz
        // keeps an unset variable apart from an empty one, because they are restored differently.
        const char* tz = std::getenv("TZ");
        previousTz = tz ? tz : "";
        hadTz = tz != nullptr;
        // "UTC0" is a POSIX zone with offset zero and needs no zone database. The C library takes
        // the change over at tzset.
        setenv("TZ", "UTC0", 1);
        tzset();

        std::filesystem::create_directory(dir.file("localized"));
        // Japanese dates start with numbers: year, month, day, weekday. The craft pattern names
        // its positions, so month 3 and day 1 print as "1.3". Only the two weekday names near the
        // tested date are defined.
        write("jp", "LS_TEXT_FORMAT_END_DATE = \"%d/%d/%d(%s) %02d:%02d\";\n"
                    "LS_TEXT_SUNDAY = \"Sun-jp\";\nLS_TEXT_MONDAY = \"Mon-jp\";\n"
                    "LS_TEXT_FORMAT_END_DATE_DOJO = \"%d/%d %02d:%02d\";\n"
                    "LS_TEXT_FORMAT_END_DATE_CRAFT = \"%2$d.%1$d\";\n"
                    "LS_TEXT_FORMAT_DATE_AND_TIME = \"%d-%d %d:%02d\";\n");
        // English patterns take the month as text first. The craft pattern deliberately does not
        // fit its arguments and serves the test of mismatched patterns.
        write("en", "LS_TEXT_FORMAT_END_DATE = \"Ends %s %d, %d at %02d:%02d\";\n"
                    "LS_TEXT_FORMAT_END_DATE_DOJO = \"%s %d %d:%02d\";\n"
                    "LS_TEXT_FORMAT_END_DATE_CRAFT = \"%s%s%s%s%n%x %% %5s|\";\n"
                    "LS_TEXT_FORMAT_DATE_AND_TIME = \"%s %d%s %02d:%02d\";\n");
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        // Drops remembered lookups, which could still point into the directory of an earlier test.
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    void TearDown() override
    {
        // Labels measured here wait in the autorelease pool.
        engine::testing::resetEngine();
        if (hadTz)
            setenv("TZ", previousTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    // The localized directory must exist already, since a stream does not create it. write("jp",
    // ...) fills localized/Localized_jp.
    void write(const std::string& code, const std::string& content)
    {
        std::ofstream(dir.file("localized/Localized_" + code), std::ios::binary) << content;
    }

    pomutest::TempDir dir;
    ServerClock clock;
    std::string previousTz;
    bool hadTz = false;
};

TEST_F(CommonUtilTextTest, EndDatesInUtc9InBothArgumentOrders)
{
    // 2026-03-01 is a Sunday; 16:05 UTC on 28 Feb is 01:05 on 1 March in UTC+9.
    const int64_t time = ServerClock::utcSeconds(2026, 2, 28, 16, 5, 0) * 1000;
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE));
    EXPECT_EQ(CommonUtil::getEndDateText(time), "2026/3/1(Sun-jp) 01:05");
    EXPECT_EQ(CommonUtil::getDojoEndDateText(time), "3/1 01:05");
    EXPECT_EQ(CommonUtil::getCraftEndDateText(time), "1.3"); // positions pick the order

    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    EXPECT_EQ(CommonUtil::getEndDateText(time), "Ends Mar. 1, 2026 at 01:05");
    // The pattern has one blank between month and day, so the second comes with the month text:
    // "May " is four characters wide like "Mar.".
    EXPECT_EQ(CommonUtil::getDojoEndDateText(ServerClock::utc9Ms(2026, 5, 9, 7, 3, 0)), "May  9 7:03");
}

TEST_F(CommonUtilTextTest, PatternsThatDoNotMatchTheirArgumentsStaySafe)
{
    // The four %s take "Dec.", 31, 23 and 59, giving "Dec.312359". %n and %x are copied, %%
    // becomes one percent sign, and %5s finds no fifth argument and is not even padded. In C's
    // printf %n would write through a pointer, so a pattern from a table must not reach it.
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    // Numbers under %s print as numbers, unknown conversions stay as written, missing arguments print nothing.
    EXPECT_EQ(CommonUtil::getCraftEndDateText(ServerClock::utc9Ms(2026, 12, 31, 23, 59, 0)), "Dec.312359%n%x % |");
}

TEST_F(CommonUtilTextTest, LocalTimeTexts)
{
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    struct Case {
        int day;
        const char* text;
    };
    // The English pattern takes an ordinal suffix after the day. 11 ends in 1 but needs "th",
    // while 21, 22 and 23 follow their last digit again.
    const Case cases[] = {{1, "Jan. 1st 09:30"}, {2, "Jan. 2nd 09:30"}, {3, "Jan. 3rd 09:30"},
                          {4, "Jan. 4th 09:30"}, {11, "Jan. 11th 09:30"}, {21, "Jan. 21st 09:30"},
                          {22, "Jan. 22nd 09:30"}, {23, "Jan. 23rd 09:30"}, {31, "Jan. 31st 09:30"}};
    for (const auto& c : cases)
        EXPECT_EQ(CommonUtil::timeToSmartString(ServerClock::utcSeconds(2026, 1, c.day, 9, 30, 0) * 1000), c.text);
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE));
    // The Japanese pattern has no place for a suffix, so its arguments are month, day, hour and
    // minute.
    EXPECT_EQ(CommonUtil::timeToSmartString(ServerClock::utcSeconds(2026, 1, 2, 9, 30, 0) * 1000), "1-2 9:30");

    // The extra 999 ms must be cut off, not rounded: the text shows second 10, not 11.
    clock.setMs(ServerClock::utcSeconds(2026, 7, 4, 8, 9, 10) * 1000 + 999);
    EXPECT_EQ(CommonUtil::getLogTimeString(), "2026/7/4 08:09:10");
    // The argument is an offset in seconds added to the clock's time.
    EXPECT_EQ(CommonUtil::getLogTimeString(3600), "2026/7/4 09:09:10");
    // Counts calendar days, not spans of 24 hours: from 1 July 23:59 to 4 July 08:09 is little
    // more than two days, yet three midnights have passed.
    EXPECT_EQ(CommonUtil::getDaysElapsed(ServerClock::utcSeconds(2026, 7, 1, 23, 59, 0) * 1000), 3);
    EXPECT_EQ(CommonUtil::getDaysElapsed(ServerClock::utcSeconds(2026, 7, 4, 0, 0, 0) * 1000), 0);
}

} // namespace

namespace {

using TextHelpersTest = CommonUtilTextTest;

TEST_F(TextHelpersTest, SmallTextHelpers)
{
    struct SeparateCase {
        int64_t value;
        const char* text;
    };
    // INT64_MIN has no positive counterpart in 64 bits, so a helper that negates the value before
    // grouping its digits would overflow there.
    for (const SeparateCase& c : {SeparateCase{0, "0"}, SeparateCase{999, "999"}, SeparateCase{1000, "1,000"},
                                  SeparateCase{1234567, "1,234,567"}, SeparateCase{-45678, "-45,678"},
                                  SeparateCase{INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(CommonUtil::separate(c.value), c.text) << c.value;

    // U+3000, the wide blank of Japanese text, three bytes in UTF-8. trimlr treats it as a plain
    // blank although the set names only " ": at the ends it goes, and inside the text it becomes "
    // ".
    const std::string ideographic = "\xe3\x80\x80";
    EXPECT_EQ(CommonUtil::trimlr(ideographic + ideographic, " "), "");
    EXPECT_EQ(CommonUtil::trimlr(ideographic + "name" + ideographic + "x ", " "), "name x");
    EXPECT_EQ(CommonUtil::trimlr("\t name\n", " \t\n"), "name");
    // Unlike trimlr, trim removes the character everywhere, not just at the ends.
    EXPECT_EQ(CommonUtil::trim("a-b--c", '-'), "abc");

    EXPECT_EQ(CommonUtil::extractString("key[value]rest", "[", "]"), "value");
    // A missing end mark means "up to the end of the text", while a missing start mark gives an
    // empty result. The end mark is searched after the start mark, so the early "]" in "a]b[c]"
    // does not count.
    EXPECT_EQ(CommonUtil::extractString("key[value", "[", "]"), "value");
    EXPECT_EQ(CommonUtil::extractString("key value]", "[", "]"), "");
    EXPECT_EQ(CommonUtil::extractString("a]b[c]", "[", "]"), "c");

    const std::string japanese = "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86"; // three kana
    // Lengths count characters, not bytes: two kana are six bytes, and "ab" plus one kana is three
    // characters in five bytes. Cutting by bytes would split a character.
    EXPECT_EQ(CommonUtil::createUTF8SubString(japanese, 2), japanese.substr(0, 6));
    EXPECT_EQ(CommonUtil::createUTF8SubString(japanese, 9), japanese);
    EXPECT_EQ(CommonUtil::createUTF8SubString(japanese, 0), "");
    EXPECT_EQ(CommonUtil::createUTF8SubString("ab" + japanese, 3), "ab" + japanese.substr(0, 3));
    EXPECT_EQ(CommonUtil::getCountUTF8String("ab" + japanese), 5);
    EXPECT_EQ(CommonUtil::getCountUTF8String(""), 0);

    using Pieces = std::vector<std::string>;
    // n separators always give n + 1 pieces, so empty pieces and a trailing one are kept, and an
    // empty text is one empty piece.
    EXPECT_EQ(CommonUtil::splitString("a,b,,c", ","), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(CommonUtil::splitString("a,", ","), (Pieces{"a", ""}));
    EXPECT_EQ(CommonUtil::splitString("abc", ","), (Pieces{"abc"}));
    EXPECT_EQ(CommonUtil::splitString("", ","), (Pieces{""}));

    std::map<int, int> counts;
    CommonUtil::CountUpMap(counts, 4);
    CommonUtil::CountUpMap(counts, 4);
    CommonUtil::CountUpMap(counts, 7);
    EXPECT_EQ(counts, (std::map<int, int>{{4, 2}, {7, 1}}));
}

TEST_F(TextHelpersTest, RandomBoolsDrawFromTheSharedEngine)
{
    // Records 40 draws, then seeds again to replay them. The comparison holds only if each
    // RandomBool call uses up exactly one draw, so an extra draw would shift everything after it.
    engine::setRandomSeed(77);
    std::vector<int> draws;
    for (int i = 0; i < 40; ++i)
        draws.push_back(engine::random());
    engine::setRandomSeed(77);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CommonUtil::RandomBool(), draws[size_t(i)] % 2 == 0);
    for (int i = 20; i < 40; ++i)
        EXPECT_EQ(CommonUtil::RandomBool(3), draws[size_t(i)] % 3 == 0);
    // RandomBool(n) is true when the draw divides by n: always for 1, while 0 must answer false
    // without a division.
    EXPECT_TRUE(CommonUtil::RandomBool(1));
    EXPECT_FALSE(CommonUtil::RandomBool(0));
}

// Measures through MakeLabel, so the width follows the font of the current language. Anchor and
// color have no bearing on it.
float widthOf(const std::string& text, float size)
{
    return CommonUtil::MakeLabel(text, engine::Vec2(0, 0), size, engine::Color3B(0, 0, 0))->getContentSize().width;
}

TEST_F(TextHelpersTest, FontSizesFitTheWidthPointByPoint)
{
    const std::string text = "Festival ranking";
    const float wide = widthOf(text, 28);
    EXPECT_EQ(CommonUtil::checkFontSize(text, 28, wide, 10), 28) << "fits as it is";
    EXPECT_EQ(CommonUtil::checkFontSize(text, 28, 1, 10), 10) << "fits nowhere: the minimum";
    // The small margin keeps float rounding from deciding whether size 22 still fits.
    const float target = widthOf(text, 22) + 0.01f;
    const float size = CommonUtil::checkFontSize(text, 28, target, 10);
    EXPECT_LE(widthOf(text, size), target);
    EXPECT_GT(widthOf(text, size + 1), target) << "the largest size that fits";
    EXPECT_GE(size, 10);
}

TEST_F(TextHelpersTest, LongTextsWrapAtBlanksInEnglishAndAnywhereElse)
{
    using Lines = std::vector<std::string>;
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    const float size = 20;
    // Wide enough for the longer of the two expected lines. The assertion after it makes sure that
    // three words do not fit, since otherwise the expected break would be wrong.
    const float width = std::max(widthOf("alpha beta", size), widthOf("gamma delta", size)) + 0.5f;
    ASSERT_GT(widthOf("alpha beta gamma", size), width);
    EXPECT_EQ(CommonUtil::SplitText("alpha beta gamma delta", size, width, false), (Lines{"alpha beta", "gamma delta"}));
    EXPECT_EQ(CommonUtil::AddLineFeedCode("alpha beta gamma delta", size, width), "alpha beta\ngamma delta");
    EXPECT_EQ(CommonUtil::AddLineFeedCode("alpha beta", size, width), "alpha beta");
    // Line feeds of the text stay; empty lines only when asked.
    EXPECT_EQ(CommonUtil::SplitText("alpha\n\nbeta", size, width, true), (Lines{"alpha", "", "beta"}));
    EXPECT_EQ(CommonUtil::SplitText("alpha\n\nbeta", size, width, false), (Lines{"alpha", "beta"}));
    // A word wider than the line keeps a line to itself, whole.
    const std::string word = "supercalifragilistic";
    // Only "a" fits the limit. The word has no blank to break at, so it stands alone and too wide,
    // without an empty line before or after it.
    EXPECT_EQ(CommonUtil::SplitText("a " + word + " b", size, widthOf("a", size) + 0.5f, false),
              (Lines{"a", word, "b"}));
    EXPECT_EQ(CommonUtil::SplitText(word, size, 1, false), (Lines{word}));

    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE));
    const std::string kana[] = {"\xe3\x81\x82", "\xe3\x81\x84", "\xe3\x81\x86", "\xe3\x81\x88", "\xe3\x81\x8a",
                                "\xe3\x81\x8b", "\xe3\x81\x8d"};
    std::string text;
    for (const std::string& k : kana)
        text += k;
    const std::string firstThree = kana[0] + kana[1] + kana[2];
    // Room for three characters, so seven split into 3, 3 and 1.
    const float kanaWidth = widthOf(firstThree, size) + 0.5f;
    const Lines lines = CommonUtil::SplitText(text, size, kanaWidth, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], firstThree);
    EXPECT_EQ(lines[1], kana[3] + kana[4] + kana[5]);
    EXPECT_EQ(lines[2], kana[6]);
    // Narrower than one character: one character a line, none lost.
    EXPECT_EQ(CommonUtil::SplitText(firstThree, size, 1, false), (Lines{kana[0], kana[1], kana[2]}));
    // An empty text follows the rule for empty lines: one if they are asked for, none otherwise.
    EXPECT_EQ(CommonUtil::SplitText("", size, 10, true), (Lines{""}));
    EXPECT_TRUE(CommonUtil::SplitText("", size, 10, false).empty());
}

TEST_F(TextHelpersTest, LabelsAndNameBoxesInTheLanguagesFont)
{
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE));
    engine::Label* label = CommonUtil::MakeLabel("title", engine::Vec2(0.5f, 1), 18, engine::Color3B(1, 2, 3));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/TT_SPSeurat-EB.ttf");
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::TOP);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 1));
    // The three-part color becomes fully opaque.
    EXPECT_EQ(label->getTextColor(), engine::Color4B(1, 2, 3, 255));
    EXPECT_TRUE(label->isCascadeOpacityEnabled());

    const std::string name = "\xf0\x9f\x8d\xb0 Pomu"; // a character a label font may lack
    // The box serves as a display for names that players typed, so it is disabled and has neither
    // a delegate nor a placeholder.
    engine::ui::EditBox* box = CommonUtil::MakeEditBox(name, engine::Vec2(0, 0.5f), 20, engine::Color3B(4, 5, 6));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), name);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->getContentSize().height, 28);
    EXPECT_EQ(box->getFontSize(), 20);
    EXPECT_EQ(box->getFontColor(), engine::Color3B(4, 5, 6));
    EXPECT_EQ(box->getInputMode(), engine::ui::EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(box->getReturnType(), engine::ui::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getPlaceHolder(), "");
    EXPECT_EQ(box->getDelegate(), nullptr);
    EXPECT_FALSE(box->simulateTyping("x")) << "shows, never edits";

    // SetUp writes no table for this language, so it has to be added before the switch.
    write("zhtw", "LS_TEXT_SUNDAY = \"Sun\";\n");
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::CHINESE_TRADITIONAL));
    EXPECT_EQ(CommonUtil::MakeLabel("t", engine::Vec2(0, 0), 10, engine::Color3B(0, 0, 0))->getTTFConfig().fontFilePath,
              "fonts/NotoSansTC-Bold.otf");
    // The font is chosen when the box is made. A later change of language leaves existing boxes as
    // they are.
    EXPECT_EQ(box->getFontName(), "fonts/TT_SPSeurat-EB.ttf");
}

} // namespace
