// The minimap's rows by my highest area, a row's tap handing the area to the map, which scrolls there, and
// the skip menu that lets only the first uncleared trial be picked.

#include "Dialog/Map/MinimapDialog.h"
#include "Dialog/Map/SkipMenuDialog.h"

#include "../../Wnd/Map/MapWndFixture.h"
#include "UI/ListViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using maptest::MapWndTest;
namespace et = engine::testing;

// Tests two dialogs opened over a map window, with their taps and close codes followed back to the
// map. For the minimap, the highest unlocked area decides the row list, and a tapped row travels
// through the list's callback to the dialog's close and on to the map's scroll target. For the
// skip menu, the trial states set on the player decide which button can be tapped. SetUp puts a
// new master in place before it sets the player, and loads the skip menu's project before any test
// creates that menu.
class MinimapDialogTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        master.Parse(maptest::masterJson(4).c_str());
        ASSERT_TRUE(manager->setMaster(master));
        setPlayer("");
        // The skip menu's file: its motion part holds a player whose parts can be buttons.
        const std::string path = dir.file("ui/ui_skip.ssbp");
        pomutest::writeUiProject(
            path, {pomutest::UiPack("anm_dlg_skip_menu",
                                    {pomutest::UiPart("dlg_skip_menu", "instance", 0, 0, 0, 0, "lenient/lenient")},
                                    {pomutest::UiAnime("dlg_skip_menu")}),
                   pomutest::UiPack("lenient", {}, {pomutest::UiAnime("lenient")})});
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        ASSERT_EQ(resources->addData(path), "ui_skip") << resources->getLastError();
        for (ss::AnimePack& pack : resources->getEntry("ui_skip")->project->packs)
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = true;
    }

    // Lets one test open several maps in turn: the old window is taken off and forgotten, and a
    // frame passes before the next one opens.
    void closeMap()
    {
        if (wnd)
            wnd->removeFromParent();
        wnd = nullptr;
        et::stepFrames(1);
    }

    /// Opens the dialog in front of a map and waits until it takes taps.
    template <typename T> T* openOnMap(MapBaseWnd* map, T* dialog)
    {
        // Lets a failed create pass straight through as null, so the caller checks just the result
        // of this call.
        if (!dialog)
            return nullptr;
        map->openDialogToFront(dialog, [this](EResultCode code) { codes.push_back(code); });
        if (!stepUntil([dialog] { return dialog->isTapable(); }))
            return nullptr;
        return dialog;
    }

    /// A tap on the area button of a row, as the list reports it.
    static void touchRow(MinimapDialog* dialog, ssize_t idx)
    {
        // The row is brought into the list's view first, wherever the list opened.
        engine::ui::TableView* list = dialog->getList();
        // How far the content is taller than the view, and 0 when it fits. With content of 900 and
        // a view of 600 the loop tries offsets from -300 to 0 in steps of 10; when everything fits
        // it makes a single try at 0. It stops as soon as the row has a cell, and a row that is
        // already there moves nothing.
        const float overflow = std::max(0.0f, list->getContentSize().height - list->getViewSize().height);
        for (float y = -overflow; y <= 0.0f && !list->cellAtIndex(idx); y += 10.0f)
            list->setContentOffset(engine::Vec2(0, y), false);
        // A cast of null gives null, so the check below catches a row that was not found as well
        // as a cell of another type.
        auto* cell = dynamic_cast<ListViewCell*>(list->cellAtIndex(idx));
        ASSERT_NE(cell, nullptr) << idx;
        // The callback is handed just the list and the cell, so the name of the touched button has
        // to be on the cell before the call.
        cell->setTouchedButton("button_minimap_area");
        dialog->tableCellTouched(dialog->getList(), cell);
    }

    std::vector<EResultCode> codes;
};

TEST_F(MinimapDialogTest, TheRowsRunFromTheNextLockedAreaDownWithTheDojoOnTop)
{
    struct Case
    {
        int unlocked;
        std::vector<int> rows;
    };
    // A list starts with -1, and a 0 stands before each area number. With 1 unlocked the areas run
    // 2, 1, as the next locked one is included; with 4 unlocked they start at 4 itself, with no
    // fifth area above it.
    const Case cases[] = {{1, {-1, 0, 2, 0, 1}}, {2, {-1, 0, 3, 0, 2, 0, 1}}, {4, {-1, 0, 4, 0, 3, 0, 2, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        setPlayer(R"("unlockedMapId":)" + std::to_string(c.unlocked));
        MapBaseWnd* map = openTestMap();
        ASSERT_NE(map, nullptr);
        MinimapDialog* dialog = openOnMap(map, MinimapDialog::createWithMapType(MapInfo::NORMAL, 0));
        ASSERT_NE(dialog, nullptr);
        // The rows are read through a static call, so what it returns has to follow the dialog
        // created last and not an earlier case.
        EXPECT_EQ(MinimapDialog::getRows(), c.rows);
        ASSERT_NE(dialog->getList(), nullptr);
        EXPECT_NE(dialog->getList()->cellAtIndex(0), nullptr) << "the rows are in the list";
        closeMap();
    }
}

TEST_F(MinimapDialogTest, TappingAnAreaRowClosesWith507AndTheMapScrollsThere)
{
    // Area 2 is the highest open one, so the list will start at area 3.
    setPlayer(R"("unlockedMapId":2)",
              R"([{"stageId":1,"score":5,"star":1},{"stageId":2,"score":5,"star":1},{"stageId":3,"score":5,"star":1},
                  {"stageId":4,"score":5,"star":1},{"stageId":5,"score":5,"star":1},{"stageId":6,"score":5,"star":1},
                  {"stageId":7,"score":5,"star":1}])");
    MapWndNormal* map = openWnd(MapWndNormal::createWithCode(static_cast<ECreateCode>(0)));
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMinimapButton(), nullptr);
    EXPECT_TRUE(map->getMinimapButton()->isVisible()) << "two areas are open";
    tap(map->getMinimapButton(), "button_minimap_minimap_1");
    MinimapDialog* dialog = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (dialog = front<MinimapDialog>(map)) != nullptr && dialog->isTapable(); }));
    // The dialog closes below and its parent is read afterwards, so the test holds a reference.
    engine::RefPtr<MinimapDialog> keepDialog(dialog);
    EXPECT_FALSE(map->getMinimapButton()->isVisible());
    const std::vector<int> expected = {-1, 0, 3, 0, 2, 0, 1};
    ASSERT_EQ(MinimapDialog::getRows(), expected);

    // Index 4 in -1, 0, 3, 0, 2, 0, 1 is the row holding 2.
    touchRow(dialog, 4); // area 2
    ASSERT_TRUE(stepUntil([&] { return dialog->getParent() == nullptr; }));
    EXPECT_EQ(MapInfo::getInstance()->getTargetScrollMapId(), 2);
    EXPECT_TRUE(map->getMinimapButton()->isVisible());
    EXPECT_FALSE(map->isTapable()) << "scrolling";
    // The map refuses taps while it scrolls, so the wait ends when the scroll has, and the offset
    // below is the final one.
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    // Area 2's middle at the screen's centre: 667 - (2 x 1334 - 934) - 667.
    EXPECT_FLOAT_EQ(map->getScrollView()->getContentOffset().y, -1734.0f);
    // The whole set is compared, so area 1 must not be among the loaded ones.
    EXPECT_EQ(map->getLoadedAreas(), (std::vector<int>{2, 3, 4}));
    // The code closed the dialog and went to the map; the map window itself reported no close.
    EXPECT_TRUE(closeCodes.empty());
}

TEST_F(MinimapDialogTest, TheSkipMenuLetsOnlyTheFirstUnclearedTrialBePicked)
{
    // The entries are given out of order, so a menu that went by position in the list and not by
    // trial number would mark the wrong button. Trial 1 is the one with a 1 in its last place, and
    // it is the one shown as cleared below.
    me->setTrialStages(2, 1, {{2, 12, 0}, {1, 11, 1}, {3, 13, 0}});
    MapBaseWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    SkipMenuDialog* menu = openOnMap(map, SkipMenuDialog::create());
    ASSERT_NE(menu, nullptr);
    engine::RefPtr<SkipMenuDialog> keep(menu);
    AnimationPlayer* parts = menu->getMainPlayer()->playerOfPart("dlg_skip_menu");
    ASSERT_NE(parts, nullptr);
    // Trial 1 is off because it is cleared, and trial 3 because trial 2 before it is not.
    EXPECT_FALSE(parts->getButton("button_trial_stage_1")->isEnabledButton());
    EXPECT_TRUE(parts->getButton("button_trial_stage_2")->isEnabledButton());
    EXPECT_FALSE(parts->getButton("button_trial_stage_3")->isEnabledButton());
    EXPECT_TRUE(visible(parts, "ui_skip_clear_1"));
    EXPECT_FALSE(visible(parts, "ui_skip_clear_2"));
    EXPECT_FALSE(visible(parts, "ui_skip_clear_3"));
    tap(parts, "button_trial_stage_2");
    ASSERT_TRUE(stepUntil([menu] { return menu->getParent() == nullptr; }));
    // Read after the menu has left the map, which the reference taken above makes possible.
    EXPECT_EQ(menu->getSelectNo(), 2);
    EXPECT_EQ(codes, std::vector<EResultCode>{E_RESULT_OK});
}

} // namespace
