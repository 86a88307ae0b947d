/*
 * Checks how a TableView turns a data source into rows: which rows have cells, where those sit,
 * how they are reused and which touches reach them. Rows is both source and delegate, and its
 * counters and logs are what the tests compare. Container y grows upward while row 0 is on top, so
 * a tall table starts at its lowest offset and moves toward 0 as later rows come into view. A test
 * changes the row count in the source first and then tells the table to reload, insert or remove.
 */
#include "engine/ui/TableView.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::ui::TableView;
using engine::ui::TableViewCell;

namespace {

// Rows of a fixed height; counts the cells it had to make.
class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    Size cellSizeForTable(TableView*) override { return Size(300.0f, rowHeight); }
    // Takes a recycled cell when the table has one and creates one only otherwise, so made tells
    // how many cells the scrolling really needed.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        cell->setContentSize(Size(300.0f, rowHeight));
        asked.push_back(idx);
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }

    // The touch callbacks log the row index the cell has at that moment, not the cell object, so
    // the log reads the same when a row gets a different cell.
    void tableCellTouched(TableView*, TableViewCell* cell) override { log.push_back("touched:" + std::to_string(cell->getIdx())); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { log.push_back("highlight:" + std::to_string(cell->getIdx())); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { log.push_back("unhighlight:" + std::to_string(cell->getIdx())); }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }

    float rowHeight = 50.0f;
    ssize_t count = 100;
    int made = 0;
    int recycled = 0;
    // Row indices in the order the table requested them, which shows whether an update touched
    // more rows than it had to.
    std::vector<ssize_t> asked;
    std::vector<std::string> log;
};

// Settles on whole rows of 100, as a list that snaps to rows does.
class SnappingTable : public TableView {
public:
    // The source has to be set before reloadData, which asks it for the rows, so the row height
    // and count must be final by then too. After autorelease the caller holds no reference of its
    // own and should add the table to a parent promptly.
    static SnappingTable* create(ui::TableViewDataSource* source, const Size& size)
    {
        auto* table = new SnappingTable();
        table->setDataSource(source);
        table->initWithViewSize(size);
        table->autorelease();
        table->reloadData();
        return table;
    }
    int settled = 0;

protected:
    // Rounds to the nearest multiple of 100: -140 becomes -100 and -160 becomes -200.
    float relocateOffsetY(float y) override { return 100.0f * std::round(y / 100.0f); }
    void onScrollSettled() override { ++settled; }
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        engine::testing::stepFrames(1);
    }
    void TearDown() override { engine::testing::resetEngine(); }

    // A 300 x 200 top-down table whose view covers world x 100..400, y 200..400.
    TableView* makeTable()
    {
        TableView* table = TableView::create(&rows, Size(300.0f, 200.0f));
        table->setDelegate(&rows);
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table->setPosition(Vec2(100.0f, 200.0f));
        // Reloads once the fill order is set, so the cells the tests look at were laid out top
        // down.
        table->reloadData();
        scene->addChild(table);
        return table;
    }

    // Each used cell sits where its row starts.
    static void expectCellsInPlace(TableView* table)
    {
        // Only cells in use are checked, against the table's own offsetFromIndex; the streamed
        // index names the row that failed.
        for (TableViewCell* cell : table->getCellsUsed()) {
            EXPECT_EQ(cell->getPosition().y, table->offsetFromIndex(cell->getIdx()).y) << cell->getIdx();
            EXPECT_EQ(cell->getParent(), table->getContainer());
        }
    }

    Scene* scene = nullptr;
    Rows rows;
};

} // namespace

TEST_F(TableViewTest, OnlyVisibleRowsHaveCellsAndRowZeroIsOnTop)
{
    TableView* table = makeTable();
    // 100 rows of 50 make 5000. The lowest offset is 200 - 5000 = -4800, so the view shows
    // container y 4800..5000, which is exactly rows 0 to 3.
    EXPECT_EQ(table->getContentSize().height, 5000.0f);
    EXPECT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    ASSERT_EQ(table->getCellsUsed().size(), 4u);
    for (ssize_t i = 0; i < 4; ++i)
        EXPECT_NE(table->cellAtIndex(i), nullptr) << i;
    EXPECT_EQ(table->cellAtIndex(4), nullptr);
    // A row's offset is its lower edge: row 0 covers 4950..5000, so 4960 falls in it, 10 falls in
    // row 99, and 6000 lies above the content.
    EXPECT_EQ(table->offsetFromIndex(0).y, 4950.0f);
    EXPECT_EQ(table->indexFromOffset(Vec2(10.0f, 4960.0f)), 0);
    EXPECT_EQ(table->indexFromOffset(Vec2(10.0f, 10.0f)), 99);
    EXPECT_EQ(table->indexFromOffset(Vec2(10.0f, 6000.0f)), TableViewCell::INVALID_INDEX);
    expectCellsInPlace(table);
}

TEST_F(TableViewTest, CellGapSpacesTheRows)
{
    rows.count = 3;
    TableView* table = makeTable();
    table->setCellGap(10.0f);
    table->reloadData();
    // Gaps lie only between rows: 3 * 50 + 2 * 10 = 170. Row 0 covers 120..170 and row 1 covers
    // 60..110, which leaves 115 in the gap between them.
    EXPECT_EQ(table->getContentSize().height, 170.0f);
    EXPECT_EQ(table->offsetFromIndex(1).y, 60.0f);
    EXPECT_EQ(table->indexFromOffset(Vec2(0.0f, 115.0f)), TableViewCell::INVALID_INDEX); // in a gap
    EXPECT_EQ(table->indexFromOffset(Vec2(0.0f, 100.0f)), 1);
    expectCellsInPlace(table);
}

TEST_F(TableViewTest, DraggingScrollsRecyclesCellsAndSettlesInBounds)
{
    TableView* table = makeTable();
    const float start = table->getContentOffset().y;
    engine::testing::touchBegin(Vec2(250.0f, 210.0f));
    // Nine moves of 20 each, from 230 to 390. The first is spent on starting the drag, so the
    // other eight scroll 8 * 20 = 160.
    for (float y = 230.0f; y <= 390.0f; y += 20.0f)
        engine::testing::touchMove(Vec2(250.0f, y));
    EXPECT_TRUE(table->isDragging());
    EXPECT_TRUE(table->isTouchMoved());
    // The first move past the threshold only starts the drag.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, start + 160.0f);
    engine::testing::touchEnd(Vec2(250.0f, 390.0f));
    EXPECT_FALSE(table->isDragging());

    // The glide runs over many frames; a scroll distance of zero marks its end. The frames after
    // it leave time to settle before the bounds are checked.
    ASSERT_TRUE(engine::testing::runUntil([&] { return table->getScrollDistance().y == 0.0f; }, 600, "glide end"));
    engine::testing::stepFrames(20);
    const float offset = table->getContentOffset().y;
    EXPECT_GT(offset, start + 160.0f); // it glided on after the release
    EXPECT_GE(offset, table->minContainerOffset().y);
    EXPECT_LE(offset, table->maxContainerOffset().y);
    EXPECT_GT(rows.recycled, 0);
    // A view of 200 over rows of 50 can touch five rows at most, when it is not aligned to them.
    // Six cells allow one spare, so a higher count means cells are not being reused.
    EXPECT_LE(rows.made, 6);
    EXPECT_LE(table->getCellsUsed().size(), 5u);
    expectCellsInPlace(table);
}

TEST_F(TableViewTest, ATapReachesTheCellAndADragDoesNot)
{
    makeTable();
    // Row 1 covers world y 300..350.
    engine::testing::touchBegin(Vec2(250.0f, 325.0f));
    engine::testing::touchEnd(Vec2(250.0f, 325.0f));
    EXPECT_EQ(rows.log, (std::vector<std::string>{"highlight:1", "unhighlight:1", "touched:1"}));

    rows.log.clear();
    // Row 3 covers world y 200..250. Moving 35 upward turns the press into a drag, which takes the
    // highlight away and leaves out "touched".
    engine::testing::touchBegin(Vec2(250.0f, 225.0f));
    engine::testing::touchMove(Vec2(250.0f, 260.0f));
    engine::testing::touchEnd(Vec2(250.0f, 260.0f));
    EXPECT_EQ(rows.log, (std::vector<std::string>{"highlight:3", "unhighlight:3"}));

    // A touch outside the view is not the table's.
    rows.log.clear();
    engine::testing::touchBegin(Vec2(50.0f, 325.0f));
    engine::testing::touchEnd(Vec2(50.0f, 325.0f));
    EXPECT_TRUE(rows.log.empty());
}

TEST_F(TableViewTest, ARowRebuiltUnderAFingerKeepsTheTouch)
{
    // A reply redraws the list while a finger rests on row 1: the lift reports the cell that shows row 1 now.
    // A row gone, or one scrolled away, takes nothing.
    struct Case {
        const char* name;
        std::function<void(TableView*)> rebuild;
        std::vector<std::string> expected;
    };
    // The log of an undisturbed tap: a rebuild that keeps row 1 must add no entries of its own.
    const std::vector<std::string> kept{"highlight:1", "unhighlight:1", "touched:1"};
    // The first four cases keep row 1 in view. The last two take it away, by leaving only row 0 or
    // by scrolling to rows 56 to 59, and then the lift reports neither an unhighlight nor a touch.
    const Case cases[] = {
        {"reloaded", [](TableView* t) { t->reloadData(); }, kept},
        {"reloaded twice", [](TableView* t) { t->reloadData(); t->reloadData(); }, kept},
        {"the row made again", [](TableView* t) { t->updateCellAtIndex(1); }, kept},
        {"another row made again", [](TableView* t) { t->updateCellAtIndex(2); }, kept},
        {"the row gone", [this](TableView* t) { rows.count = 1; t->reloadData(); }, {"highlight:1"}},
        {"scrolled away", [](TableView* t) { t->setContentOffset(Vec2(0.0f, -2000.0f)); t->reloadData(); },
         {"highlight:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is shared by all cases and one of them lowers the count to 1, so it is
        // restored before each table is made.
        rows.count = 100;
        rows.log.clear();
        TableView* table = makeTable();
        engine::testing::touchBegin(Vec2(250.0f, 325.0f));
        engine::testing::stepFrames(3);
        c.rebuild(table);
        engine::testing::stepFrames(3);
        engine::testing::touchEnd(Vec2(250.0f, 325.0f));
        EXPECT_EQ(rows.log, c.expected);
        // The next case puts its table in the same place, so this one must be gone before that
        // touch.
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ReloadUpdateInsertAndRemoveFollowTheSource)
{
    TableView* table = makeTable();
    // Row i starts at 4950 - 50 * i, so at this offset row 56 starts at 2150 and row 59 at 2000.
    table->setContentOffset(Vec2(0.0f, -2000.0f));
    table->reloadData();
    EXPECT_EQ(table->getContentOffset().y, -2000.0f); // the scroll position is kept
    // The view shows container y 2000..2200: rows 56 to 59 from the top.
    EXPECT_NE(table->cellAtIndex(56), nullptr);
    EXPECT_NE(table->cellAtIndex(59), nullptr);
    EXPECT_EQ(table->getCellsUsed().size(), 4u);
    rows.count = 3;
    table->reloadData();
    EXPECT_EQ(table->getContentSize().height, 150.0f);
    EXPECT_EQ(table->getContentOffset().y, 0.0f); // back inside the smaller bounds
    EXPECT_EQ(table->getCellsUsed().size(), 3u);
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
    expectCellsInPlace(table);

    // Cleared so that the list holds only what the update asks for: row 1 and no other.
    rows.asked.clear();
    table->updateCellAtIndex(1);
    EXPECT_EQ(rows.asked, (std::vector<ssize_t>{1}));
    EXPECT_EQ(table->getCellsUsed().size(), 3u);
    // Fetched after the update, which may have put another cell in the row. The pointer then
    // serves as the cell's identity through the insert and the removal.
    TableViewCell* row1 = table->cellAtIndex(1);
    ASSERT_NE(row1, nullptr);

    rows.count = 4;
    table->insertCellAtIndex(0);
    EXPECT_EQ(table->getCellsUsed().size(), 4u);
    // The same pointer under a new index shows that shifted cells are renumbered and kept, not
    // made again.
    EXPECT_EQ(table->cellAtIndex(2), row1); // moved one row down
    expectCellsInPlace(table);

    rows.count = 3;
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->getCellsUsed().size(), 3u);
    EXPECT_EQ(table->cellAtIndex(1), row1);
    EXPECT_EQ(table->getContentSize().height, 150.0f);
    expectCellsInPlace(table);
}

TEST_F(TableViewTest, RelocationHooksSnapTheSettledOffset)
{
    rows.rowHeight = 100.0f;
    rows.count = 10;
    SnappingTable* table = SnappingTable::create(&rows, Size(300.0f, 200.0f));
    table->setPosition(Vec2(100.0f, 200.0f));
    scene->addChild(table);

    // The two starting offsets lie on either side of the halfway point -150, so one snaps up and
    // the other down.
    for (const auto& [from, to] : {std::pair{-140.0f, -100.0f}, std::pair{-160.0f, -200.0f}}) {
        table->setContentOffset(Vec2(0.0f, from));
        // Read after the offset is set, so the check below counts only the settling that follows
        // the touch.
        const int settled = table->settled;
        // A press and lift without movement is enough to start the snap, which then has 15 frames
        // to finish.
        engine::testing::touchBegin(Vec2(250.0f, 300.0f));
        engine::testing::touchEnd(Vec2(250.0f, 300.0f));
        engine::testing::stepFrames(15);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, to) << from;
        EXPECT_EQ(table->settled, settled + 1);
    }
}
