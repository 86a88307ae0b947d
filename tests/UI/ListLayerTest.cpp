/*
 * Exercises lists of recycled rows inside dialogs: placement, ownership of the data source,
 * scrolling, taps, snapping and resizing. TestListDialog creates a RowSource and hands it to
 * createListLayer(), after which the window owns the source; a tap on a row comes back through
 * tableCellTouched() and is stored as a string. Scroll offsets run from minContainerOffset(),
 * where the first rows show, up to 0, where the last ones do. With rows 100 high and a view of
 * 400, 20 rows give a range from -1600 to 0.
 */
#include "WndFixture.h"

#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/UIManager.h"
#include "UI/UiListBaseDialog.h"
#include "UI/_ListDataSource.h"
#include "engine/RefPtr.h"

#include <algorithm>

namespace uitest {
namespace {

/// Rows of "row/main" of the test project, 600 x 100 each, with the row button "btn_row".
class RowSource : public _ListDataSource
{
  public:
    // alive may be null. Otherwise it counts the living sources, up here and down in the
    // destructor, so the counter must outlive the source.
    explicit RowSource(ssize_t rows, int* alive = nullptr) : _rows(rows), _alive(alive)
    {
        if (_alive)
            ++*_alive;
    }
    ~RowSource() override
    {
        if (_alive)
            --*_alive;
    }
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override { return _rows; }
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return engine::Size(600, 100); }
    std::string getDataKey() override { return "ui_test"; }
    std::string getAnmName() override { return "row/main"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back("btn_row"); }
    // The tag carries the row's index, which lets a test tell which row a player was last set up
    // for.
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        player->setTag(static_cast<int>(idx));
    }
    bool isUseSubIndex() override { return useSubIndex; }
    // Splits the 600 wide row in the middle: x below 300 is sub-index 0, the rest is 1.
    int subIndexAtTouchPos(const engine::Vec2& point) override { return point.x < 300 ? 0 : 1; }

    // Changes the count only; the list takes it up at the next updateData().
    void setRows(ssize_t rows) { _rows = rows; }
    bool useSubIndex = false;

  private:
    ssize_t _rows;
    int* _alive;
};

/// A list dialog over "wnd/main" (its list hangs below "anc_list_item", sized by "scroll_area").
class TestListDialog : public UiListBaseDialog
{
  public:
    // The row count and the counter are stored before init(), so they are in place whenever
    // makeListLayer() runs.
    static TestListDialog* create(ssize_t rows, int* alive)
    {
        auto* dialog = new TestListDialog();
        dialog->_rows = rows;
        dialog->_alive = alive;
        dialog->init();
        dialog->autorelease();
        return dialog;
    }
    std::string getDataKey() override { return "ui_test"; }
    std::string getSsaeName() override { return "wnd"; }
    std::string getMotionName() override { return "main"; }
    // The window takes over the new source and deletes it; the source member is just a view for
    // the tests and must not be deleted.
    engine::ui::TableView* makeListLayer() override
    {
        source = new RowSource(_rows, _alive);
        return createListLayer(this, source, engine::ui::ScrollView::Direction::VERTICAL, nullptr);
    }
    // Writes "row:button:sub-index". A tap on the button of row 0 gives "0:btn_row:-1"; one beside
    // a button leaves the middle empty, and -1 means that sub-indexes are off.
    void tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell) override
    {
        auto* row = static_cast<ListViewCell*>(cell);
        touches.push_back(std::to_string(cell->getIdx()) + ":" + row->getTouchedButton() + ":" +
                          std::to_string(row->getSubIndex()));
    }
    ListLayer* list() const { return static_cast<ListLayer*>(_list); }

    RowSource* source = nullptr;
    std::vector<std::string> touches;

  private:
    ssize_t _rows = 0;
    int* _alive = nullptr;
};

class ListLayerTest : public WndFixture
{
  protected:
    TestListDialog* openList(ssize_t rows)
    {
        // The counter is a member of the fixture, so it outlives the test body that opened the
        // dialog.
        TestListDialog* dialog = TestListDialog::create(rows, &sources);
        sceneLayer->addChild(dialog);
        dialog->open(nullptr);
        settle(dialog);
        return dialog;
    }
    int sources = 0;
};

TEST_F(ListLayerTest, AListHangsBelowItsAnchorSizedByItsPartAndItsWindowOwnsTheSource)
{
    {
        TestListDialog* dialog = openList(3);
        ListLayer* list = dialog->list();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getViewSize(), engine::Size(600, 400));
        // The list's origin is its lower edge: at y -400 with a height of 400, its top touches the
        // anchor.
        EXPECT_EQ(list->getPosition(), engine::Vec2(0, -400));
        EXPECT_EQ(list->getParent(), dialog->getMainPlayer()->spriteOfPart("anc_list_item"));
        EXPECT_EQ(dialog->getListDataSource(), dialog->source);
        EXPECT_EQ(sources, 1);
        dialog->removeFromParent();
        et::stepFrames(1);
    }
    EXPECT_EQ(sources, 0) << "the source goes with its window";

    // Without "scroll_area" the view is 500 x 500; without the anchor part there is no list.
    TestDialog* plain = TestDialog::create();
    EXPECT_EQ(plain->getListWndSize(plain->getMainPlayer()), engine::Size(500, 500));
    int alive = 0;
    // The call takes over the source even when it returns null, so the caller must not delete it
    // after a failure.
    EXPECT_EQ(plain->createListLayer(nullptr, new RowSource(1, &alive),
                                     engine::ui::ScrollView::Direction::VERTICAL, nullptr),
              nullptr);
    EXPECT_EQ(alive, 1) << "kept by the window all the same";
    // The window is drained with this frame, while the count its source writes to still stands.
    et::stepFrames(1);
    EXPECT_EQ(alive, 0);
}

/// A window that is its own rows' data source.
class SelfSourceDialog : public BaseDialog, public _ListDataSource
{
  public:
    std::string getDataKey() override { return "ui_test"; }
    std::string getSsaeName() override { return "wnd"; }
    std::string getMotionName() override { return "main"; }
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override { return 2; }
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return engine::Size(600, 100); }
};

TEST_F(ListLayerTest, AWindowThatIsItsOwnSourceNeverDeletesItself)
{
    auto* dialog = new SelfSourceDialog();
    ASSERT_TRUE(dialog->init());
    dialog->autorelease();
    EXPECT_NE(dialog->createListLayer(nullptr, dialog, engine::ui::ScrollView::Direction::VERTICAL, nullptr),
              nullptr);
    // The window does not record itself as a source it owns. If it did, its destructor would
    // delete the object that is already being destroyed.
    EXPECT_EQ(dialog->getListDataSource(), nullptr);
    et::stepFrames(2); // released by the pool without a second delete
}

TEST_F(ListLayerTest, ScrollingFiveHundredRowsKeepsOnlyTheRowsInViewAlive)
{
    TestListDialog* dialog = openList(500);
    ListLayer* list = dialog->list();
    const int atStart = ListViewCell::liveCount();
    // Four rows fill the view exactly, and a fifth can show in part when the offset lies between
    // two rows.
    EXPECT_LE(atStart, 5) << "400 pixels of 100-pixel rows";
    int most = atStart;
    const float low = list->minContainerOffset().y;
    // 37 does not divide 100, so the view stops at many different points within a row. The offsets
    // run from -49600 in 1340 steps to -20, where row 499 is in view and row 0 is far outside it.
    for (float y = low; y <= 0; y += 37) {
        list->setContentOffset(engine::Vec2(0, y));
        most = std::max(most, ListViewCell::liveCount());
    }
    EXPECT_LE(most, 5 + 2) << "the rows in view plus a margin of recycled rows";
    EXPECT_NE(list->cellAtIndex(499), nullptr) << "the last rows show at the end";
    EXPECT_EQ(dialog->getDataSourcePlayer(499)->getTag(), 499);
    EXPECT_EQ(dialog->getDataSourcePlayer(ssize_t{0}), nullptr);
}

TEST_F(ListLayerTest, ARowTapReportsItsRowButtonAndSubIndexOnlyInsideTheList)
{
    TestListDialog* dialog = openList(10);
    // Row 0 is at the top of the view: world y 1000..1100, x 75..675; its button sits at (575, 1050).
    et::touchBegin(engine::Vec2(200, 1050));
    et::touchEnd(engine::Vec2(200, 1050));
    et::touchBegin(engine::Vec2(575, 1050));
    et::touchEnd(engine::Vec2(575, 1050));
    EXPECT_EQ(dialog->touches, (std::vector<std::string>{"0::-1", "0:btn_row:-1"}));

    dialog->touches.clear();
    // Row 1 lies at y 900 to 1000, so both taps hit its middle. x 200 and 500 are 125 and 425 from
    // the row's left edge, one in each half.
    dialog->source->useSubIndex = true;
    et::touchBegin(engine::Vec2(200, 950));
    et::touchEnd(engine::Vec2(200, 950));
    et::touchBegin(engine::Vec2(500, 950));
    et::touchEnd(engine::Vec2(500, 950));
    EXPECT_EQ(dialog->touches, (std::vector<std::string>{"1::0", "1::1"}));

    // A touch that starts on a row and ends outside the list reports nothing.
    dialog->touches.clear();
    et::touchBegin(engine::Vec2(200, 1050));
    // y 1200 is above the list's top edge at 1100.
    et::touchEnd(engine::Vec2(200, 1200));
    EXPECT_TRUE(dialog->touches.empty());
}

TEST_F(ListLayerTest, UpdateDataKeepsTheOffsetWithinTheNewBounds)
{
    TestListDialog* dialog = openList(50);
    ListLayer* list = dialog->list();
    list->setContentOffset(engine::Vec2(0, -2000));
    // With 60 rows the lowest offset is 400 - 6000 = -5600, so -2000 is still valid and stays.
    // With 10 rows it is 400 - 1000 = -600, and the offset is pulled back to that.
    dialog->source->setRows(60);
    list->updateData();
    EXPECT_FLOAT_EQ(list->getContentOffset().y, -2000);
    dialog->source->setRows(10);
    list->updateData();
    EXPECT_FLOAT_EQ(list->getContentOffset().y, list->minContainerOffset().y) << "pulled back inside";
    EXPECT_NE(list->cellAtIndex(0), nullptr);
}

TEST_F(ListLayerTest, SnappingSettlesOnTheNearestRowBoundary)
{
    TestListDialog* dialog = openList(20);
    ListLayer* list = dialog->list();
    // Targets are rounded to the nearest multiple of the row height: -140 is 40 from -100 and 60
    // from -200, so it settles on -100.
    const std::pair<float, float> cases[] = {
        {-140, -100}, {-160, -200}, {-40, 0}, {-1000, -1000}, {-1049, -1000}};
    for (const auto& [target, settled] : cases)
        EXPECT_FLOAT_EQ(list->nearestRowBoundary(target), settled) << target;

    // Released between rows, the list glides back inside and stops on a boundary.
    list->setSnapToRows(true);
    list->setContentOffset(engine::Vec2(0, -460));
    et::touchBegin(engine::Vec2(300, 900));
    et::touchMove(engine::Vec2(300, 880));
    et::touchEnd(engine::Vec2(300, 880));
    // Long enough for the glide to end. The check accepts any multiple of 100, as it is about
    // stopping on a boundary and not about which one.
    et::advanceTime(2.0);
    const float y = list->getContentOffset().y;
    EXPECT_FLOAT_EQ(y, std::round(y / 100) * 100);
}

TEST_F(ListLayerTest, StretchingOnAnOrdinaryScreenOnlyLaysTheRowsOutAgain)
{
    TestListDialog* dialog = openList(20);
    ListLayer* list = dialog->list();
    // Moves away from the first rows, which show at -1600, so that the return to them can be seen.
    list->setContentOffset(engine::Vec2(0, -300));
    dialog->adjustListLayer(list);
    EXPECT_EQ(list->getViewSize(), engine::Size(600, 400));
    EXPECT_EQ(list->getPosition(), engine::Vec2(0, -400));
    EXPECT_FLOAT_EQ(list->getContentOffset().y, list->minContainerOffset().y) << "back at the first rows";
}

TEST_F(ListLayerTest, OnATallScreenTheListGrowsDownwardsAndKeepsItsTop)
{
    engine::Director::getInstance()->setFrameSize(1125, 2436); // 145 points more above and below
    TestListDialog* dialog = openList(20);
    ListLayer* list = dialog->list();
    // The whole gain of 2 x 145 = 290 goes to the list's lower end: the height becomes 400 + 290 =
    // 690, and the origin drops to -690 so that the top stays at the anchor. Rows 0 to 6 then
    // show, the last one by 90 of its 100.
    dialog->adjustListLayer(list);
    EXPECT_EQ(list->getViewSize(), engine::Size(600, 690));
    EXPECT_EQ(list->getPosition(), engine::Vec2(0, -690));
    EXPECT_NE(list->cellAtIndex(6), nullptr) << "more rows in view";
}

TEST_F(ListLayerTest, ReturningFromTheBackgroundRebuildsEveryRow)
{
    TestListDialog* dialog = openList(3);
    AnimationPlayer* before = dialog->getDataSourcePlayer(ssize_t{0});
    // Keeps the old player alive during the rebuild. If it were freed, the new one could be given
    // the same address and the comparison would fail for no reason.
    engine::RefPtr<AnimationPlayer> held(before);
    EventManager::dispatch("event_EnterForeground");
    AnimationPlayer* after = dialog->getDataSourcePlayer(ssize_t{0});
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The tag shows that the new player was set up for its row again through playerSetting().
    EXPECT_EQ(after->getTag(), 0);
}

TEST_F(ListLayerTest, ClosingAListDialogHidesTheListAndPlaysTheClosingSound)
{
    TestListDialog* dialog = openList(3);
    // Drops the sounds played while opening, so the list below holds those of closing alone.
    sounds->clear();
    dialog->close(E_RESULT_OK);
    // A second close while the dialog is already closing must not play the sound again.
    dialog->close(E_RESULT_OK);
    et::stepFrames(1);
    EXPECT_FALSE(dialog->list()->isVisible());
    EXPECT_EQ(sounds->effects(), std::vector<int>{3});
}

} // namespace
} // namespace uitest
