/*
 * Checks how a text style stored in an animation's user data becomes a label on one of its parts,
 * and how the player's own system texts and badges do the same. Most tests follow one path: a
 * player from the fixture, a style read by `initData` from a named part, a label made by
 * `setTTFText`, then checks on that label. The style object keeps the values it parsed, so the
 * tests compare those first and the label's settings afterwards. The current language is shared
 * state that selects the system font, so it is set before the text is made.
 */
#include "Core/LocalizedManager.h"
#include "PlayerFixture.h"
#include "UI/Player/SSFontData.h"
#include "UI/UIManager.h"
#include "engine/FontMetrics.h"
#include "engine/Label.h"

#include <climits>
#include <fstream>
#include <string>

namespace {

// The language manager is a singleton that outlives each test, so a language left over from one
// test would change the font the next one gets. It is put back to English before the base class
// tears down.
class SSFontDataTest : public PlayerFixture {
protected:
    void TearDown() override
    {
        LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
        PlayerFixture::TearDown();
    }
};

TEST_F(SSFontDataTest, ReadsTheStyleFromUserDataAndWritesItIntoTheLabel)
{
    AnimationPlayer* player = addPlayer();
    SSFontData font;
    // The successful `initData` ties the style to the player and part, which is why `setTTFText`
    // further down needs only the text.
    ASSERT_TRUE(font.initData(player, "title"));
    EXPECT_EQ(font.fontSize, 24);
    EXPECT_EQ(font.fontColor, UIManager::getColor(3));
    EXPECT_EQ(font.hAlign, 0);
    EXPECT_EQ(font.vAlign, 1);
    EXPECT_EQ(font.outlineSize, 0); // a key without a value changes nothing
    EXPECT_TRUE(font.bold);
    EXPECT_FLOAT_EQ(font.dimensions.width, 300);
    EXPECT_FLOAT_EQ(font.dimensions.height, 40);

    engine::Label* label = font.setTTFText("Hello");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getName(), "ttflabel");
    EXPECT_EQ(label->getParent(), player->spriteOfPart("title"));
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/TT_SPSeurat-EB.ttf");
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(label->getShadowOffset().width, 2);
    EXPECT_FLOAT_EQ(label->getShadowOffset().height, -2);
    EXPECT_TRUE(label->isBold());
    EXPECT_FLOAT_EQ(label->getDimensions().width, 300);

    // A negative value is shown as a dash, while zero is an ordinary number and is printed.
    EXPECT_EQ(font.setActionVal(player, -1)->getString(), "-");
    EXPECT_EQ(font.setActionVal(player, 0)->getString(), "0");

    // When `initData` finds no style on a part it returns false and leaves the fields at their
    // defaults, so the size stays 0.
    SSFontData plain;
    EXPECT_FALSE(plain.initData(player, "plain"));
    EXPECT_EQ(plain.fontSize, 0);
    struct PivotCase {
        const char* part;
        int hAlign;
    };
    // Pivots -0.5 (left edge), 0 (centre, the default) and 0.5 (right edge).
    for (PivotCase c : {PivotCase{"caption", 0}, PivotCase{"title", 1}, PivotCase{"plain", 2}}) {
        // `initPivotX` takes the alignment from the part's pivot and not from its user data:
        // "title" gives 1 here, although its style gave 0 above.
        SSFontData pivot;
        ASSERT_TRUE(pivot.initPivotX(player, c.part)) << c.part;
        EXPECT_EQ(pivot.hAlign, c.hAlign) << c.part;
    }
    // An unknown part is reported by false and a null player by a null label, so callers have to
    // test both results.
    EXPECT_FALSE(plain.initPivotX(player, "missing"));
    EXPECT_EQ(plain.setTTFText(nullptr, "x"), nullptr);
}

TEST_F(SSFontDataTest, ARectangleWhoseSidesPassTheIntRangeGivesItsWholeBox)
{
    // A text part whose user-data rectangle is read from a project file: its sides may lie at the
    // ends of the int range, so the box is wider than any int.
    struct Case {
        // Left, top, right and bottom, with y pointing up: width is `rect[2] - rect[0]` and height
        // is `rect[1] - rect[3]`. The first case gives 300 - 0 = 300 and 40 - 0 = 40.
        long long rect[4];
        float width, height; // the box
        float labelWidth, labelHeight; // what the label takes (no negative size)
    };
    // Each side fits an int but the differences do not: INT_MAX - INT_MIN is 4294967295, and
    // INT_MAX - (-5) is 2147483652. Subtracting as int would overflow. The third case swaps the
    // sides, so the style keeps a negative box while the label takes 0.
    const Case cases[] = {
        {{0, 40, 300, 0}, 300, 40, 300, 40},
        {{INT_MIN, INT_MAX, INT_MAX, INT_MIN}, 4294967295.0f, 4294967295.0f, 4294967295.0f, 4294967295.0f},
        {{INT_MAX, INT_MIN, INT_MIN, INT_MAX}, -4294967295.0f, -4294967295.0f, 0, 0},
        {{-5, 0, INT_MAX, INT_MIN}, 2147483652.0f, 2147483648.0f, 2147483652.0f, 2147483648.0f},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a data name of its own, "text0", "text1" and so on, so no case picks up
        // the rectangle of an earlier one.
        const std::string key = "text" + std::to_string(n++);
        std::string rect;
        for (long long side : c.rect)
            rect += (rect.empty() ? "" : ",") + std::to_string(side);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before `addData` opens it.
        std::ofstream(key + ".ssbp") << R"({"cellMaps":[],"animePacks":[{"name":"s","parts":[)"
                                     << R"({"name":"root","type":"null"},{"name":"caption","type":"text"}],)"
                                     << R"("animations":[{"name":"a","fps":30,"frameCount":2,"userData":[)"
                                     << R"({"frame":0,"part":"caption","string":"fontSize:20","rect":[)" << rect
                                     << "]}]}]}]}";
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(key + ".ssbp"), key) << rect;
        AnimationPlayer* player = AnimationPlayer::create(key);
        scene->addChild(player);
        // The qualified name calls the base player's `play` directly, whatever `AnimationPlayer`
        // declares under that name.
        ASSERT_TRUE(player->ss::Player::play("s/a", 1)) << rect;

        SSFontData font;
        ASSERT_TRUE(font.initData(player, "caption")) << rect;
        EXPECT_EQ(font.fontSize, 20) << rect;
        EXPECT_FLOAT_EQ(font.dimensions.width, c.width) << rect;
        EXPECT_FLOAT_EQ(font.dimensions.height, c.height) << rect;
        engine::Label* label = font.setTTFText("Hello");
        ASSERT_NE(label, nullptr) << rect;
        // Running two frames lets the engine process the label with its extreme box before the
        // text and size are checked.
        engine::testing::stepFrames(2);
        EXPECT_EQ(label->getString(), "Hello") << rect;
        EXPECT_FLOAT_EQ(label->getDimensions().width, c.labelWidth) << rect;
        EXPECT_FLOAT_EQ(label->getDimensions().height, c.labelHeight) << rect;
    }
}

TEST_F(SSFontDataTest, SystemTextsUseTheLanguageFontAndBadgesHideZero)
{
    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::CHINESE_TRADITIONAL);
    AnimationPlayer* player = addPlayer();
    // The last two arguments are the horizontal and vertical alignment: 2 puts the anchor at x =
    // 1, and 0 puts it at y = 1.
    player->setSystemText("plain", "abc", 30, engine::Color3B(255, 0, 0), 2, 0);
    auto* label = dynamic_cast<engine::Label*>(player->spriteOfPart("plain")->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/NotoSansTC-Bold.otf");
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(label->getAnchorPoint().y, 1);
    // Clearing empties the existing label and does not remove it, so the pointer fetched above can
    // still be read.
    player->clearSystemText("plain");
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(player->setTTFText("missing", "x", "f.ttf", 10, engine::Color3B(), 1, 1), nullptr);

    player->setBadge("badge", 12, engine::Color3B(255, 255, 255), true);
    // A badge is a nested player on the part, and its count is a label inside that inner player.
    AnimationPlayer* badge = player->playerOfPart("badge");
    auto* count = dynamic_cast<engine::Label*>(badge->spriteOfPart("text_anc_info")->getChildByName("label"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "12");
    player->setBadge("badge", 0, engine::Color3B(255, 255, 255), false);
    // The label is looked up again, so the check holds whether `setBadge` reuses the old label or
    // makes a new one.
    count = dynamic_cast<engine::Label*>(badge->spriteOfPart("text_anc_info")->getChildByName("label"));
    EXPECT_EQ(count->getString(), "");
    EXPECT_FALSE(player->spriteOfPart("badge")->isVisible());
}

TEST_F(SSFontDataTest, TextsInTheGamesFontsMeasureWithInstalledFacesWhileTheFilesAreAbsent)
{
    // Two faces are needed, one for Latin and one for CJK text; with fewer the widths below would
    // mean nothing, so the test is skipped.
    if (engine::FontMetrics::installedBoldSansFaces().size() < 2)
        GTEST_SKIP() << "fonts-dejavu-core and fonts-wqy-microhei are not installed (scripts/setup installs them)";
    for (LanguageType language : {LanguageType::JAPANESE, LanguageType::CHINESE_TRADITIONAL}) {
        LocalizedManager::getInstance()->setCurrentLanguage(language);
        AnimationPlayer* player = addPlayer();
        player->setSystemText("plain", "iiii", 24, engine::Color3B(255, 255, 255));
        auto* narrow = dynamic_cast<engine::Label*>(player->spriteOfPart("plain")->getChildByName("label"));
        ASSERT_NE(narrow, nullptr);
        EXPECT_TRUE(narrow->isMeasuredWithFont()) << narrow->getTTFConfig().fontFilePath;
        // The width is copied now because the next `setSystemText` on the same part may change or
        // replace this label.
        const float iiii = narrow->getContentSize().width;
        player->setSystemText("plain", "WWWW", 24, engine::Color3B(255, 255, 255));
        auto* wide = dynamic_cast<engine::Label*>(player->spriteOfPart("plain")->getChildByName("label"));
        EXPECT_GT(wide->getContentSize().width, iiii * 2) << "real advances, not one width for all";
        // Japanese and Chinese texts measure with the CJK face: a full em each at this size.
        SSFontData font;
        ASSERT_TRUE(font.initData(player, "title"));
        // The escapes spell out the UTF-8 bytes, three per character, so the text does not depend
        // on the encoding of the source.
        engine::Label* label = font.setTTFText("\xe3\x82\xb9\xe3\x82\xb3\xe3\x82\xa2"); // three katakana
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isMeasuredWithFont());
        // With the size of 24 that "title" carries, three full ems make 72, give or take 3 pixels.
        EXPECT_NEAR(label->getLineWidths()[0], 3 * static_cast<float>(font.fontSize), 3);
    }
}

} // namespace
