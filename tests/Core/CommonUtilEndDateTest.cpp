#include "Core/CommonUtil.h"

#include "Core/LocalizedManager.h"
#include "ServerClock.h"
#include "UI/Player/PlayerFixture.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"

#include <cstdlib>
#include <ctime>

using coretest::ServerClock;

namespace {

// End dates written into a window's date part: the text of the shown date, white, in the
// asked size. The parts are made on lookup by a placeholder animation (lenient mode), so
// every pivot part is centred; the pivot rules themselves belong to the text-part writer.
class CommonUtilEndDateTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        ss::setLenientMode(true);
        std::filesystem::create_directory(texts.file("localized"));
        std::ofstream(texts.file("localized/Localized_en"), std::ios::binary)
            << "LS_TEXT_FORMAT_END_DATE = \"Ends %s %d, %d at %02d:%02d\";\n";
        engine::FileUtils::getInstance()->setSearchPaths({texts.path()});
        engine::FileUtils::getInstance()->purgeCachedEntries();
        ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance()->setSearchPaths({});
        PlayerFixture::TearDown();
    }

    engine::Label* dateLabel(AnimationPlayer* player)
    {
        AnimationPartSprite* part = player->spriteOfPart("ui_systemfont_date");
        return part ? dynamic_cast<engine::Label*>(part->getChildByName("ttflabel")) : nullptr;
    }

    pomutest::TempDir texts;
    ServerClock clock;
};

TEST_F(CommonUtilEndDateTest, DialogAndBannerDatesTakeTheirSizeInWhite)
{
    const int64_t time = ServerClock::utc9Ms(2026, 3, 1, 1, 5, 0);

    AnimationPlayer* dialog = addPlayer("window/dated");
    CommonUtil::setEndDateToDialog(dialog, time, "ui_dummy_systemfont_2", 28);
    engine::Label* label = dateLabel(dialog);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Ends Mar. 1, 2026 at 01:05");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 28);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);

    AnimationPlayer* banner = addPlayer("window/dated");
    CommonUtil::setEndDateToGachaBanner(banner, time, nullptr); // the default pivot part
    label = dateLabel(banner);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Ends Mar. 1, 2026 at 01:05");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20);

    CommonUtil::setEndDateToDialog(nullptr, time, nullptr, 28); // no player: nothing to write into
}

} // namespace
