#include "Core/LocalizedManager.h"
#include "PlayerFixture.h"
#include "UI/Player/SSFontData.h"
#include "UI/UIManager.h"
#include "engine/FontMetrics.h"
#include "engine/Label.h"

namespace {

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

    EXPECT_EQ(font.setActionVal(player, -1)->getString(), "-");
    EXPECT_EQ(font.setActionVal(player, 0)->getString(), "0");

    SSFontData plain;
    EXPECT_FALSE(plain.initData(player, "plain"));
    EXPECT_EQ(plain.fontSize, 0);
    struct PivotCase {
        const char* part;
        int hAlign;
    };
    // Pivots -0.5 (left edge), 0 (centre, the default) and 0.5 (right edge).
    for (PivotCase c : {PivotCase{"caption", 0}, PivotCase{"title", 1}, PivotCase{"plain", 2}}) {
        SSFontData pivot;
        ASSERT_TRUE(pivot.initPivotX(player, c.part)) << c.part;
        EXPECT_EQ(pivot.hAlign, c.hAlign) << c.part;
    }
    EXPECT_FALSE(plain.initPivotX(player, "missing"));
    EXPECT_EQ(plain.setTTFText(nullptr, "x"), nullptr);
}

TEST_F(SSFontDataTest, SystemTextsUseTheLanguageFontAndBadgesHideZero)
{
    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::CHINESE_TRADITIONAL);
    AnimationPlayer* player = addPlayer();
    player->setSystemText("plain", "abc", 30, engine::Color3B(255, 0, 0), 2, 0);
    auto* label = dynamic_cast<engine::Label*>(player->spriteOfPart("plain")->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/NotoSansTC-Bold.otf");
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(label->getAnchorPoint().y, 1);
    player->clearSystemText("plain");
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(player->setTTFText("missing", "x", "f.ttf", 10, engine::Color3B(), 1, 1), nullptr);

    player->setBadge("badge", 12, engine::Color3B(255, 255, 255), true);
    AnimationPlayer* badge = player->playerOfPart("badge");
    auto* count = dynamic_cast<engine::Label*>(badge->spriteOfPart("text_anc_info")->getChildByName("label"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "12");
    player->setBadge("badge", 0, engine::Color3B(255, 255, 255), false);
    count = dynamic_cast<engine::Label*>(badge->spriteOfPart("text_anc_info")->getChildByName("label"));
    EXPECT_EQ(count->getString(), "");
    EXPECT_FALSE(player->spriteOfPart("badge")->isVisible());
}

TEST_F(SSFontDataTest, TextsInTheGamesFontsMeasureWithInstalledFacesWhileTheFilesAreAbsent)
{
    if (engine::FontMetrics::installedBoldSansFaces().size() < 2)
        GTEST_SKIP() << "fonts-dejavu-core and fonts-wqy-microhei are not installed (scripts/setup installs them)";
    for (LanguageType language : {LanguageType::JAPANESE, LanguageType::CHINESE_TRADITIONAL}) {
        LocalizedManager::getInstance()->setCurrentLanguage(language);
        AnimationPlayer* player = addPlayer();
        player->setSystemText("plain", "iiii", 24, engine::Color3B(255, 255, 255));
        auto* narrow = dynamic_cast<engine::Label*>(player->spriteOfPart("plain")->getChildByName("label"));
        ASSERT_NE(narrow, nullptr);
        EXPECT_TRUE(narrow->isMeasuredWithFont()) << narrow->getTTFConfig().fontFilePath;
        const float iiii = narrow->getContentSize().width;
        player->setSystemText("plain", "WWWW", 24, engine::Color3B(255, 255, 255));
        auto* wide = dynamic_cast<engine::Label*>(player->spriteOfPart("plain")->getChildByName("label"));
        EXPECT_GT(wide->getContentSize().width, iiii * 2) << "real advances, not one width for all";
        // Japanese and Chinese texts measure with the CJK face: a full em each at this size.
        SSFontData font;
        ASSERT_TRUE(font.initData(player, "title"));
        engine::Label* label = font.setTTFText("\xe3\x82\xb9\xe3\x82\xb3\xe3\x82\xa2"); // three katakana
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isMeasuredWithFont());
        EXPECT_NEAR(label->getLineWidths()[0], 3 * static_cast<float>(font.fontSize), 3);
    }
}

} // namespace
