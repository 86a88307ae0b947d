/*
 * Tests the records of deleted groups that are kept during a move. A DeletePomuGroupInfo sorts
 * groups into ordered slots, walks them slot by slot and calls back once enough deletions are
 * reported. The manager holds a current record plus a list of further ones, and its searches,
 * walks and boss check run over both. Clearing returns either of them to its starting state.
 */
#include "App/GameManager.h"
#include "Game/Pomu/DeletePomuGroupInfo.h"
#include "Game/Pomu/DeletePomuGroupInfoManager.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "support/BoardPicture.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

class DeletePomuGroupInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        board = std::make_unique<BoardPicture>(R"(
a   b   c   d
)");
    }
    void TearDown() override
    {
        // The board goes before the engine is reset, the reverse of the order in SetUp.
        board.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    /// A group of the one cell at (0, -column); the record keeps it alive.
    PomuGroup* groupOf(int column)
    {
        PomuGroup* g = PomuGroup::create();
        g->add(cell(column));
        return g;
    }
    // Moving one column to the right on the same row lowers x and raises y by one, so column 2 is
    // the cell (-2, 2).
    PomuCell* cell(int column) const { return board->at(-column, column); }

    std::unique_ptr<BoardPicture> board;
};

TEST_F(DeletePomuGroupInfoTest, AnOrderPastTheLastSlotOpensANewOne)
{
    DeletePomuGroupInfo info;
    info.add(cell(0), groupOf(0), 0);
    info.add(cell(1), groupOf(1), 1);
    // Order 5 arrives when there are two slots. It opens slot 2 and leaves no empty slots in
    // between, so the count below is 3.
    info.add(cell(2), groupOf(2), 5);
    // Joins the group already in slot 0, which then holds two and is walked in the order the
    // groups were added.
    info.add(cell(3), groupOf(3), 0);
    ASSERT_EQ(info.getSlotCount(), 3);
    EXPECT_EQ(info.getPomuGroupInfo(0)->size(), 2u);
    EXPECT_EQ(info.getPomuGroupInfo(2)->front().cell, cell(2));
    // An index outside the slots, on either side, gives null.
    EXPECT_EQ(info.getPomuGroupInfo(3), nullptr);
    EXPECT_EQ(info.getPomuGroupInfo(-1), nullptr);
    EXPECT_EQ(info.getPomuGroupCount(), 4);
    EXPECT_TRUE(info.contains(cell(3)));

    std::vector<PomuCell*> order;
    info.forEachGroup([&order](PomuGroup*, PomuCell* c) { order.push_back(c); });
    EXPECT_EQ(order, (std::vector<PomuCell*>{cell(0), cell(3), cell(1), cell(2)})) << "slot by slot";
    std::vector<PomuCell*> cells;
    info.forEachCell([&cells](PomuCell* c) { cells.push_back(c); });
    EXPECT_EQ(cells, order);

    et::stepFrames(1);
    EXPECT_TRUE(info.contains(cell(0))) << "the record holds its groups across frames";
    info.clear();
    EXPECT_EQ(info.getPomuGroupCount(), 0);
    EXPECT_FALSE(info.contains(cell(0)));
}

TEST_F(DeletePomuGroupInfoTest, TheAllDeletedCallbackRunsWhenEveryGroupHasReported)
{
    DeletePomuGroupInfo info;
    info.add(cell(0), groupOf(0), 0);
    info.add(cell(1), groupOf(1), 1);
    int all = 0;
    info.setOnAllDeletedCallback([&all] { ++all; });
    info.onDeletedHandler();
    EXPECT_EQ(all, 0);
    info.onDeletedHandler();
    EXPECT_EQ(all, 1);
    // A third report exceeds the two groups, and the callback still runs, so the condition is met
    // by reaching the group count and by passing it.
    info.onDeletedHandler();
    EXPECT_EQ(all, 2) << "and again on later reports";
    info.clear();
    EXPECT_EQ(info.getDeletedCount(), 0);
}

TEST_F(DeletePomuGroupInfoTest, TheMoveKeepsOnlyRecordsThatHoldGroups)
{
    DeletePomuGroupInfoManager move;
    EXPECT_EQ(move.getGimmickScore(), 50);
    // The callback fills a new record. One left without groups is thrown away, and the null result
    // tells the caller so.
    EXPECT_EQ(move.addDeletePomuGroupInfo([](DeletePomuGroupInfo*) {}), nullptr);
    EXPECT_TRUE(move.getFurther().empty());
    move.add(cell(0), groupOf(0), 0);
    DeletePomuGroupInfo* wave =
        move.addDeletePomuGroupInfo([this](DeletePomuGroupInfo* info) { info->add(cell(2), groupOf(2), 0); });
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(move.getFurther().size(), 1u);
    EXPECT_TRUE(move.contains(cell(0)));
    EXPECT_TRUE(move.contains(cell(2)));
    EXPECT_FALSE(move.contains(cell(1)));
    std::vector<PomuCell*> cells;
    move.forEachCell([&cells](PomuCell* c) { cells.push_back(c); });
    EXPECT_EQ(cells, (std::vector<PomuCell*>{cell(0), cell(2)})) << "the current record first";

    // These three are moved off their defaults first, so that the checks after clear show a real
    // return to them.
    move.setIsClearBonus(true);
    move.setScoreValid(true);
    move.setGimmickScore(70);
    move.clear();
    EXPECT_FALSE(move.contains(cell(0)));
    EXPECT_TRUE(move.getFurther().empty());
    EXPECT_FALSE(move.getIsClearBonus());
    EXPECT_FALSE(move.getScoreValid());
    EXPECT_EQ(move.getGimmickScore(), 50);
    EXPECT_EQ(move.getDamagedBoss(), nullptr);
}

TEST_F(DeletePomuGroupInfoTest, TheBossIsHitWhenARecordedGroupReachesItsArea)
{
    // Replaces the row from SetUp with a wider board that has room for the boss.
    board = std::make_unique<BoardPicture>(R"(
  a   .   b

a   .   .   b

  .   .   .

    .   .

      c
)");
    PomuBoss* boss = board->at(0, 1)->addBoss(1);
    ASSERT_NE(boss, nullptr);
    DeletePomuGroupInfoManager move;
    engine::RefPtr<PomuGroup> far = PomuGroup::create();
    far->add(board->at(-2, 2));
    // The cell (-2, 2) lies away from the boss at (0, 1), so this record alone gives no hit.
    move.add(board->at(-2, 2), far.get(), 0);
    EXPECT_FALSE(move.checkHitBoss(boss));
    // The cell (0, 0) borders (0, 1). Its group goes into a further record, so a hit shows that
    // the check looks beyond the current one.
    move.addDeletePomuGroupInfo([this](DeletePomuGroupInfo* info) {
        PomuGroup* near = PomuGroup::create();
        near->add(board->at(0, 0));
        info->add(board->at(0, 0), near, 0);
    });
    EXPECT_TRUE(move.checkHitBoss(boss)) << "a group beside the boss in a later record";
}

} // namespace
