/*
 * Checks the two dialogs that explain a stage's gimmicks: the index, with a button row for each
 * help entry, and the page that such a button opens. The fixture writes a small UI project and
 * button pictures to disk and puts stage layouts into the shared managers; a test then picks a map
 * kind and opens a dialog. What the dialog shows is compared with the engine's texture and sprite
 * frame caches, which also tell whether its pictures were released on closing. Map kind and event
 * id live in shared game data, so they are set before a dialog is created and put back afterwards.
 */
#include "Dialog/DialogTestBase.h"

#include "App/GameData.h"
#include "Core/TutorialManager.h"
#include "Data/EventStageInfo.h"
#include "Data/GimmickInfo.h"
#include "Data/StageInfo.h"
#include "Dialog/Tutorial/GimmickTutorialIndexDialog.h"
#include "Dialog/Tutorial/GimmickTutorialPopupDialog.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "support/DialogAnswer.h"
#include "support/ImageFixtures.h"
#include "support/UiProject.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <filesystem>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

/// A sheet "ui/texture/<sheet>" of one frame of the size, named `frame`.
void writeSheet(const std::string& sheet, const std::string& frame, int width, int height)
{
    // A failed ASSERT returns from this helper alone, so the calling test goes on and its later
    // checks report too.
    ASSERT_TRUE(pomutest::writeSpriteSheet("ui/texture/" + sheet, {{frame, width, height}}));
}

class GimmickTutorialDialogTest : public DialogTestBase
{
  protected:
    // The layouts in SetUp spell this id out as 7 inside their JSON text, so a change here has to
    // be made there as well.
    static constexpr int STAGE = 7;

    void SetUp() override
    {
        DialogTestBase::SetUp();
        pomutest::addScrollBarFrames();
        // Both dialog instances below point at this one panel, so it carries the list anchor for
        // the index as well as the 580 x 480 scroll area for the page. The page test relies on the
        // 480 as the height of the view.
        std::vector<UiPart> panel = {UiPart("anc_list_item", "null", -290, 300),
                                     UiPart("scroll_area", "null", 0, 0, 580, 480)};
        pomutest::writeUiProject(
            "ui/ui_menu_option.ssbp",
            {UiPack("anm_dlg_tuto_gi",
                    {UiPart("button_common_close2_1", "button", 300, 600),
                     UiPart("dlg_tuto_gi_dlg_tuto_gi_index_1", "instance", 0, 0, 0, 0, "panel/main"),
                     UiPart("dlg_tuto_gi_dlg_tuto_gi_page_1", "instance", 0, 0, 0, 0, "panel/main")},
                    {UiAnime("tuto_gi_index"), UiAnime("tuto_gi_page")}),
             UiPack("panel", panel, {UiAnime("main")}),
             UiPack("set_tuto_gi_index", {UiPart("button_tuto_gi_tuto_gi_1", "button", 290, 49)},
                    {UiAnime("set_tuto_gi_index")})},
            {UiCellMap{"ui_dummy_tuto_gi_button", {"ui_dummy_tuto_gi_button"}}});
        // Stage 7, normal or event, has gimmicks 112 (help 111) and 203 (help 202).
        rapidjson::Document layout;
        // Two gimmicks lead to three entries in the index: 112 gives 111, while 203 gives 202 and,
        // with it, 201.
        layout.Parse(R"({"MastStageSet":[{"stageId":7,"leftIndex":0,"rightIndex":0,"gimmickId":112,"phase":1},
                                          {"stageId":7,"leftIndex":1,"rightIndex":0,"gimmickId":203,"phase":1}]})");
        StageInfo::getInstance()->AddStageSetMastFromJson(layout);
        rapidjson::Document eventLayout;
        eventLayout.Parse(R"({"MastEventStageSet":[
            {"eventStageId":7,"leftIndex":0,"rightIndex":0,"gimmickId":112,"phase":1},
            {"eventStageId":7,"leftIndex":1,"rightIndex":0,"gimmickId":203,"phase":1}]})");
        EventStageInfo::getInstance()->addEventStageInfoFromJson(eventLayout, 1);
        StageInfo::getInstance()->setCurrentStageId(STAGE);
        std::filesystem::create_directories("ui/texture");
        // Both entries have a plain picture, but the event variant exists just for 202 and the
        // dinner variant just for 111. Each special map kind therefore meets one entry with a
        // picture of its own and one that has to fall back to the plain file.
        for (const char* file : {"ui_tuto_gi_00111_button.png", "ui_tuto_gi_00202_button.png",
                                 "ui_tuto_gi_00202_button_ev1.png", "ui_tuto_gi_00111_button_di.png"})
            ASSERT_TRUE(pomutest::writeSolidPng(std::string("ui/texture/") + file, 8, 4, engine::Color4B(9, 9, 9, 255)));
    }
    void TearDown() override
    {
        // The game data is reached through a singleton that outlives the fixture, so a map kind or
        // event id left behind would reach the next test of the same run.
        GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::NORMAL);
        GameManager::getInstance()->getGameData()->setLastEventId("");
        DialogTestBase::TearDown();
    }
    // Sets both values together, so that the event id of an earlier case cannot stay behind under
    // a later map kind.
    static void playOn(MapInfo::EMapType kind, const std::string& eventId)
    {
        GameManager::getInstance()->getGameData()->setLastMapType(kind);
        GameManager::getInstance()->getGameData()->setLastEventId(eventId);
    }
    // Gives null for a picture that is not in the cache, which is how a test sees that a closed
    // dialog has dropped it.
    static engine::Texture2D* cached(const std::string& file)
    {
        return engine::TextureCache::getInstance()->getTextureForKey("ui/texture/" + file);
    }
    // Null can mean no list layer, no cell at that index, or a cell without a player under the
    // expected name. A test that wants to prove "no such row" has to check the list layer first.
    static AnimationPlayer* row(GimmickTutorialIndexDialog* index, int n)
    {
        engine::ui::TableViewCell* cell = index->getListLayer() ? index->getListLayer()->cellAtIndex(n) : nullptr;
        return cell ? dynamic_cast<AnimationPlayer*>(cell->getChildByName(ListViewCell::PLAYER_NAME)) : nullptr;
    }
};

// Makes one round trip per map kind: list, button picture, tap into the page, back and close. Row
// 2 is the one inspected because the list is 111, 201, 202, which puts 202 at index 2.
TEST_F(GimmickTutorialDialogTest, TheIndexListsTheStagesGimmicksWithTheButtonPictureOfTheMapKind)
{
    struct Case
    {
        const char* what;
        MapInfo::EMapType kind;
        const char* eventId;
        const char* picture111;
        const char* picture202;
    };
    const Case cases[] = {
        {"the normal map", MapInfo::NORMAL, "", "ui_tuto_gi_00111_button.png", "ui_tuto_gi_00202_button.png"},
        {"an event with a picture of its own for one", MapInfo::EVENT, "ev1", "ui_tuto_gi_00111_button.png",
         "ui_tuto_gi_00202_button_ev1.png"},
        {"the dinner map", MapInfo::DINNER, "", "ui_tuto_gi_00111_button_di.png", "ui_tuto_gi_00202_button.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playOn(c.kind, c.eventId);
        std::vector<int> codes;
        GimmickTutorialIndexDialog* index = open(GimmickTutorialIndexDialog::create(), &codes);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(GimmickTutorialIndexDialog::getGimmickIdList(), (std::vector<int>{111, 201, 202}))
            << "202 brings the help of its base gimmick";
        EXPECT_EQ(GimmickTutorialIndexDialog::getButtonTexture(111), cached(c.picture111));
        EXPECT_EQ(GimmickTutorialIndexDialog::getButtonTexture(202), cached(c.picture202));
        // Two nulls would also satisfy the comparisons above, so this makes sure that the picture
        // of 202 was really loaded.
        ASSERT_NE(GimmickTutorialIndexDialog::getButtonTexture(202), nullptr);
        AnimationPlayer* button = nested(row(index, 2), "button_tuto_gi_tuto_gi_1");
        ASSERT_NE(button, nullptr);
        // The table holds the textures put in place of the button's own sheets. One entry means
        // that a single sheet was swapped, and its texture has to be the very object in the cache,
        // not a second copy.
        const auto& swapped = button->getCellMapTextureTable();
        ASSERT_EQ(swapped.size(), 1u) << "the button's picture sheet";
        EXPECT_EQ(swapped.begin()->second.get(), cached(c.picture202));

        // A row's button opens its gimmick's page in front of the index.
        tap(row(index, 2), "button_tuto_gi_tuto_gi_1");
        auto* page = pomutest::frontDialog<GimmickTutorialPopupDialog>(index);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getGimmickId(), 202);
        settle(page);
        // The page goes first so that the index is in front again for the tap on its close button.
        // `codes` was handed to the index alone, so the page's cancel does not show up in it and
        // one entry is expected.
        page->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(page));
        tap(index->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(index));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
        EXPECT_EQ(cached(c.picture202), nullptr) << "the pictures go with the index";
    }
}

TEST_F(GimmickTutorialDialogTest, AStageWithoutGimmicksGivesAnEmptyIndexThatTheBackKeyClosesInATutorial)
{
    // Stage 99 appears in neither layout of SetUp, so the index finds nothing to list.
    StageInfo::getInstance()->setCurrentStageId(99);
    std::vector<int> codes;
    GimmickTutorialIndexDialog* index = open(GimmickTutorialIndexDialog::create(), &codes);
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(GimmickTutorialIndexDialog::getGimmickIdList().empty());
    // With the layer known to exist, the null row below means an empty list and not a missing one.
    ASSERT_NE(index->getListLayer(), nullptr);
    EXPECT_EQ(row(index, 0), nullptr);
    loadMaster(R"({"MastTutorial":[{"tutorialId":60101,"type":1001,"trigger":1,"stage":0,"nextId":0}]})");
    TutorialManager::getInstance()->startTutorial(60101);
    ASSERT_TRUE(TutorialManager::getInstance()->isPlaying());
    et::pressBack();
    ASSERT_TRUE(waitClosed(index)) << "the back key closes it while a tutorial plays";
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
}

// Heights are chosen against the 480 high scroll area: 300 fits without a bar, 900 and 1200 do
// not. Where a plain sheet and a variant exist side by side, the plain one is 300 high and the
// variant 900, so picking the wrong one would also show in the missing bar.
TEST_F(GimmickTutorialDialogTest, APageShowsItsSheetsPictureFromTheTopAndScrollsOnlyWhenTaller)
{
    struct Case
    {
        const char* what;
        MapInfo::EMapType kind;
        const char* eventId;
        std::vector<std::pair<std::string, int>> sheets;
        const char* used;
        bool bar;
    };
    const Case cases[] = {
        {"a tall plain page", MapInfo::NORMAL, "", {{"ui_tuto_gi_00111", 1200}}, "ui_tuto_gi_00111", true},
        {"a short plain page", MapInfo::NORMAL, "", {{"ui_tuto_gi_00111", 300}}, "ui_tuto_gi_00111", false},
        {"the event's own page", MapInfo::EVENT, "ev1", {{"ui_tuto_gi_00111", 300}, {"ui_tuto_gi_00111_ev1", 900}},
         "ui_tuto_gi_00111_ev1", true},
        {"the dinner page", MapInfo::DINNER, "", {{"ui_tuto_gi_00111", 300}, {"ui_tuto_gi_00111_di", 900}},
         "ui_tuto_gi_00111_di", true},
        {"a dinner map without its own page", MapInfo::DINNER, "", {{"ui_tuto_gi_00111", 900}}, "ui_tuto_gi_00111",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sheets of the case before must be gone, or they could be picked again: the last case
        // expects the plain sheet on the dinner map right after a case that wrote a "_di" sheet.
        std::filesystem::remove_all("ui/texture");
        int height = 0;
        for (const auto& [sheet, tall] : c.sheets) {
            writeSheet(sheet, sheet + ".png", 500, tall);
            if (sheet == c.used)
                height = tall;
        }
        playOn(c.kind, c.eventId);
        GimmickTutorialPopupDialog* page = open(GimmickTutorialPopupDialog::createWithGimmickId(111));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getSheetName(), c.used);
        ASSERT_NE(page->getScrollView(), nullptr);
        EXPECT_EQ(page->getScrollView()->getViewSize(), engine::Size(500, 480)) << "as wide as the picture";
        if (c.bar) {
            // The offset is the part that does not fit, made negative: 1200 - 480 gives -720 for
            // the tall plain page, and 900 - 480 gives -420 for the others with a bar.
            EXPECT_FLOAT_EQ(page->getScrollView()->getContentOffset().y, -(static_cast<float>(height) - 480))
                << "its top first";
        }
        EXPECT_EQ(page->getScrollBar() != nullptr, c.bar);
        const std::string frame = std::string(c.used) + ".png";
        // Checked while the page is open, so that the null after closing proves a release and not
        // a sheet that was never loaded.
        EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr);
        page->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(page));
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr)
            << "the sheet goes with the page";
    }
}

} // namespace
} // namespace dialogtest
