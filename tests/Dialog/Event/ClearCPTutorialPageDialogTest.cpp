/*
 * Opens the clear-campaign tutorial page over a small UI project written for the test and checks
 * its scrolling picture, its end date and its closing. The project, the picture sheet and the
 * event list are prepared before the page is created, because the page builds itself from them.
 * One test varies the campaign's end against NOW, the other leaves out the picture area.
 */
#include "Dialog/DialogTestBase.h"

#include "Data/EventInfo.h"
#include "Data/EventReplies.h"
#include "Dialog/Event/ClearCPTutorialPageDialog.h"
#include "support/ImageFixtures.h"
#include "support/UiProject.h"

#include "engine/SpriteFrameCache.h"

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Writes its own UI project so that a test can decide whether the layout has the part that gives
// the picture its area.
class ClearCPTutorialPageDialogTest : public DialogTestBase
{
  protected:
    static void writeProject(bool withArea)
    {
        std::vector<UiPart> layout = {UiPart("scroll_area", "null", -290, 300), UiPart("ui_dummy_systemfont"),
                                      UiPart("ui_systemfont_date")};
        // The area is 580 by 600, and its height becomes that of the scroll view. Without this
        // part the page has nowhere to put the picture.
        if (withArea)
            layout.emplace_back("ui_dummy_area", "null", 0, 0, 580, 600);
        pomutest::writeUiProject("ui/ui_clear_cp.ssbp",
                                 {UiPack("anm_layout_clearcp_menu",
                                         {UiPart("button_common_close", "button", 300, 600),
                                          UiPart("layout_clearcp_menu", "instance", 0, 0, 0, 0, "layout/main")},
                                         {UiAnime("clear_menu")}),
                                  UiPack("layout", layout, {UiAnime("main")})});
    }
};

TEST_F(ClearCPTutorialPageDialogTest, ThePictureScrollsFromItsTopAndTheRunningCampaignsEndDateShows)
{
    writeProject(true);
    pomutest::addScrollBarFrames();
    // At 1500 the picture is taller than the 600 of the area, so there is something to scroll.
    ASSERT_TRUE(pomutest::writeSpriteSheet("ui/texture/ui_tuto_clearcp", {{"ui_tuto_clear_cp.png", 560, 1500}}));
    struct Case
    {
        const char* what;
        int64_t end;
        bool date;
    };
    // An end of 0 stands for an empty event list. The date stays for a day after the end: one hour
    // past still shows it, two days past does not.
    const Case cases[] = {
        {"no campaign", 0, false},
        {"running", NOW + datatest::DAY_MS, true},
        {"ended within the day after", NOW - datatest::HOUR_MS, true},
        {"ended longer ago", NOW - 2 * datatest::DAY_MS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rapidjson::Document events;
        events.Parse(datatest::eventList(c.end ? std::vector<std::string>{datatest::eventElement(
                                                     "cp", 1, ClearCPTutorialPageDialog::EVENT_TYPE_SERIAL_CLEAR,
                                                     0, c.end)}
                                               : std::vector<std::string>{})
                         .c_str());
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
        std::vector<int> codes;
        ClearCPTutorialPageDialog* page = open(ClearCPTutorialPageDialog::create(), &codes);
        ASSERT_NE(page, nullptr);
        AnimationPlayer* layout = nested(page->getMainPlayer(), "layout_clearcp_menu");
        EXPECT_EQ(!label(layout, "ui_systemfont_date").empty(), c.date);
        ASSERT_NE(page->getScrollView(), nullptr);
        // The width comes from the picture, 560, and the height from the area, 600.
        EXPECT_EQ(page->getScrollView()->getViewSize(), engine::Size(560, 600));
        // The offset counts from the bottom of the content, so the top of the picture is at 600 -
        // 1500 = -900.
        EXPECT_FLOAT_EQ(page->getScrollView()->getContentOffset().y, -900.0f);
        EXPECT_NE(page->getScrollBar(), nullptr);
        tap(page->getMainPlayer(), "button_common_close");
        // The page must be gone before the next pass replaces the event list and opens another.
        ASSERT_TRUE(waitClosed(page));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
    // Checked after the last page has closed, since an open page still needs the frame.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_tuto_clear_cp.png"), nullptr)
        << "the sheet goes with the page";
}

TEST_F(ClearCPTutorialPageDialogTest, WithoutItsPictureAreaThePageOpensBareAndStillCloses)
{
    // Neither the area nor a picture sheet is written here, so the page has to do without both.
    writeProject(false);
    std::vector<int> codes;
    ClearCPTutorialPageDialog* page = open(ClearCPTutorialPageDialog::create(), &codes);
    ASSERT_NE(page, nullptr);
    // The view and the bar are null in this state, so code using them has to check first.
    EXPECT_EQ(page->getScrollView(), nullptr);
    EXPECT_EQ(page->getScrollBar(), nullptr);
    tap(page->getMainPlayer(), "button_common_close");
    ASSERT_TRUE(waitClosed(page));
    // The close button works the same way as on the full page and gives the same single result.
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

} // namespace
} // namespace dialogtest
