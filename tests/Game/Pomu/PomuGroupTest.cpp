/*
 * Drives groups of pieces on small drawn boards and checks which cells a tap, a special piece or a
 * combination takes, and when and how those cells are emptied. A test draws a picture with a
 * matching mark picture, fills a group by a scan or by adding cells by hand, and compares the
 * group's cells, chain list, target map and delays. Deletions and merges then run frame by frame
 * until the completion callback fires, usually with extra frames afterwards to show that it fires
 * once. The callback has to be set before the deletion starts, because an empty group completes
 * inside the call. The shape tests build on the same fixture with a 7 x 7 rhombus and a helper
 * that fires a piece by its kind.
 */
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Gimmick/PomuGimmickRocketCandy.h"
#include "Data/GimmickInfo.h"
#include "Game/Gimmick/PomuGimmickPopcorn.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Core/EventManager.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuNotice.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/BoardPicture.h"
#include "support/SoundLog.h"
#include "UI/Player/ScoreNumberSpriteCell.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "Wnd/Puzzle/PuzzleScoreAnime.h"
#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/testing/EngineTesting.h"

#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

// Shared state of the group tests. The board owns the drawn scene, the group holds the scan under
// test, and the sound log and the mission list record side effects. The test framework builds a
// new fixture object for each test, so the mission list starts empty without being cleared here.
class PomuGroupTest : public ::testing::Test {
protected:
    // The engine is reset before anything else is made, so what follows belongs to the fresh
    // engine. The fixed seed makes a random choice in the code under test come out the same on
    // each run.
    void SetUp() override
    {
        et::resetEngine();
        sounds = std::make_unique<pomutest::SoundLog>();
        events = std::make_unique<EventManager>();
        // The listener keeps only the first argument, the id of what was deleted. Tests count
        // entries by id, or count the whole list, to see that a deletion is reported exactly once.
        events->addDeleteMissionEventListener(
            [this](int gimmickId, int, int, const engine::Vec2&, bool) { missions.push_back(gimmickId); });
        engine::setRandomSeed(11);
    }
    // Takes things down from the user to the used: the score manager is a singleton that outlives
    // the test, so its layer, which belongs to the board's scene, is detached first. The group
    // goes before the board whose cells it lists. The game manager goes last, and with it the turn
    // and boost settings a test may have made, which would otherwise change the shapes and
    // thresholds in the next one.
    void TearDown() override
    {
        PuzzleScoreAnimeManager::getInstance()->setPlayAnimeLayer(nullptr);
        group = nullptr;
        board.reset();
        events.reset();
        sounds.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    // Marks are a second picture laid over the same cells, so the two must line up in rows and
    // columns. Cell pointers and the returned reference belong to this board and must be fetched
    // again after another draw.
    BoardPicture& draw(const std::string& picture, const std::string& marks)
    {
        board = std::make_unique<BoardPicture>(picture);
        board->setMarks(marks);
        return *board;
    }
    // Runs the tap scan from the given cell and hands back a bare pointer. The fixture's member
    // holds the reference, so the pointer lasts until the member is replaced. The scan sets
    // protect flags on the cells it takes, which changes what a later scan on the same board can
    // reach.
    PomuGroup* tapGroup(PomuCell* tapped)
    {
        group = PomuGroup::create();
        group->scanDeleteNormalPomu(tapped);
        return group.get();
    }
    // Order and duplicates are lost in the set, so this suits tests about which cells are taken.
    // Tests about the order of deletion compare the cell list itself.
    std::set<PomuCell*> cellsOf(const PomuGroup* g) const
    {
        return std::set<PomuCell*>(g->getCells().begin(), g->getCells().end());
    }
    // Counts piece nodes under the board rather than cells that hold a piece. A piece already
    // unlinked from its cell but still in the scene is counted, so the number shows whether the
    // nodes have really gone.
    int piecesOnBoard() const
    {
        int n = 0;
        for (engine::Node* child : board->board()->getChildren())
            n += dynamic_cast<Pomu*>(child) != nullptr ? 1 : 0;
        return n;
    }

    std::unique_ptr<BoardPicture> board;
    engine::RefPtr<PomuGroup> group;
    std::unique_ptr<pomutest::SoundLog> sounds;
    std::unique_ptr<EventManager> events;
    std::vector<int> missions;
};

TEST_F(PomuGroupTest, FloodFillTakesExactlyTheLinkedIdenticalPieces)
{
    // k, l, n, o, q and s are linked; the wall between s and t cuts t off, the cover keeps r's piece out of
    // the fill, m is another kind. The wall between n and q leaves q linked straight down from k. The cover
    // over r is a doughnut of the group's kind, so the deletion beside it hits it and r joins for the cover.
    BoardPicture& b = draw(R"(
a   a   b

  a   a   a
 /       /
a   A   a
)",
                           R"(
k   l   m

  n   o   t

q   r   s
)");
    // The link from k to q runs straight down, two text rows apart, which is why the wall drawn
    // between n and q does not cut q off.
    PomuGroup* g = tapGroup(b.marked('k'));
    EXPECT_EQ(cellsOf(g), (std::set<PomuCell*>{b.marked('k'), b.marked('l'), b.marked('n'), b.marked('o'),
                                              b.marked('q'), b.marked('s'), b.marked('r')}));
    EXPECT_EQ(g->getCells().front(), b.marked('k')) << "the tapped cell first";
    EXPECT_EQ(g->getCells().back(), b.marked('r')) << "the hit cover after the filled cells";
    // The group has seven cells, and seven ordinary pieces would make 10002. The id stays 1
    // because r joined for its cover only, so six pieces count.
    EXPECT_EQ(g->getDestinationSuperDrumId(), 1);
    for (PomuCell* c : g->getCells()) {
        EXPECT_TRUE(c->getProtectFlag());
        const bool covered = c == b.marked('r');
        EXPECT_EQ(c->getPomu()->isDeleteTarget(), !covered);
        if (covered) {
            EXPECT_TRUE(c->getOuterGimmick()->isDeleteTarget());
        }
    }
}

TEST_F(PomuGroupTest, TheFillVisitsDepthFirstAndTheDeletionFollowsItsOrder)
{
    // The tapped piece t with a piece on each of its six sides and one more, g, in front of its front f. From
    // each cell the fill asks front, back, leftFront, leftBack, rightFront, rightBack and follows a taken cell
    // at once: f, then f's front g, then f's leftBack l (t's leftFront), and round t from there.
    BoardPicture& b = draw(R"(
    a

  a   a

    a

  a   a

    a



    a
)",
                           R"(
    b

  m   r

    t

  l   s

    f



    g
)");
    // The deletion pops up score numbers only with a layer and a running score animation, so both
    // are set up before the tap. Placeholder animation data is registered under the number cell's
    // key so that the numbers can be created without real assets.
    PuzzleScoreAnimeManager* scores = PuzzleScoreAnimeManager::getInstance();
    scores->setPlayAnimeLayer(b.board()->getParent());
    ss::ResourceManager::getInstance()->addDataWithKey(ScoreNumberSpriteCell::DATA_KEY,
                                                       ss::ProjectData::makePlaceholder(), "", "");
    scores->startScoreAnime(engine::Vec2(0, 600));
    PomuGroup* g = tapGroup(b.marked('t'));
    std::vector<PomuCell*> expected;
    // Traced: t takes f, f takes g, and g finds nothing new. Back at f, leftBack gives l; l's back
    // is m, m's rightBack is b, b's rightFront is r and r's front is s. By then the remaining
    // sides of t are already taken, so t itself adds only f.
    for (char mark : {'t', 'f', 'g', 'l', 'm', 'b', 'r', 's'})
        expected.push_back(b.marked(mark));
    EXPECT_EQ(g->getCells(), expected);

    // The deletion walks the cells in that order: ring by ring outward, and within a ring in the fill's
    // order, which the score pop-ups show as they start.
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(b.marked('t'), true, 10, false);
    std::vector<PomuCell*> popped;
    // The pop-ups seen are held, so one made where an ended one was is not taken for it.
    std::vector<engine::RefPtr<engine::Node>> seen;
    // Rings start three frames apart, so the tapped piece, ring one and ring two begin at delays
    // 0, 3 and 6. Eight frames, looked at one by one, therefore see all three rings begin while
    // keeping their order.
    for (int frame = 0; frame < 8; ++frame) {
        et::stepFrames(1);
        for (engine::Node* child : scores->getCurrentScoreAnime()->getChildren()) {
            if (dynamic_cast<ScoreNumberSpriteCell*>(child) == nullptr
                || child == scores->getCurrentScoreAnime()->getTotalNumber()
                || std::find(seen.begin(), seen.end(), child) != seen.end())
                continue;
            seen.emplace_back(child);
            // A pop-up does not say which cell it belongs to, so it is matched to the cell whose
            // centre is closest to it. This works while the number is still near its starting
            // place, which is why it is looked up in the frame it is first seen.
            PomuCell* nearest = nullptr;
            for (PomuCell* c : b.cells())
                if (nearest == nullptr
                    || c->getIndex().getPosition().distance(child->getPosition())
                           < nearest->getIndex().getPosition().distance(child->getPosition()))
                    nearest = c;
            popped.push_back(nearest);
        }
    }
    std::vector<PomuCell*> byRing;
    // The same cells as the scan order, but g moves from third to last: the scan found it early
    // through f, yet it lies two steps from t, and distance decides before scan order does.
    for (char mark : {'t', 'f', 'l', 'm', 'b', 'r', 's', 'g'})
        byRing.push_back(b.marked(mark));
    EXPECT_EQ(popped, byRing);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 300, "the group's completion"));
}

TEST_F(PomuGroupTest, AGimmickBesideTwoDeletedPiecesTakesTwoHitsAndEveryNeighbourIsRecorded)
{
    // t and u are tapped; the chocolate o borders both and needs three hits this move; the wall between u and
    // w keeps w out of what the group reaches.
    BoardPicture& b = draw(R"(
    a

  a   b
 /
b   G
)",
                           R"(
    t

  u   n

w   o
)");
    PomuGimmick* chocolate = b.marked('o')->getInnerGimmick();
    // With three hits needed, the two from t and u leave the chocolate one short. That keeps it in
    // the target map with its count instead of moving it into the list of cells to delete.
    chocolate->setTargetMax(3);
    std::vector<PomuCell*> reached;
    group = PomuGroup::create();
    // The target list has to be handed over before the scan, since the scan writes to it as it
    // goes.
    group->setTargetScanList(&reached);
    group->scanDeleteNormalPomu(b.marked('t'));
    EXPECT_EQ(group->getCells(), (std::vector<PomuCell*>{b.marked('t'), b.marked('u')}));
    EXPECT_EQ(group->getTargetMap(), (std::map<PomuCell*, int>{{b.marked('o'), 2}}));
    EXPECT_FALSE(b.marked('o')->getProtectFlag()) << "hit, not deleted";
    // A multiset, because a neighbour is recorded once for each deleted piece that borders it.
    // From t come o, u and n; from u come t and o again. That makes five entries with o twice, and
    // w is absent because of the wall.
    const std::multiset<PomuCell*> neighbours(reached.begin(), reached.end());
    EXPECT_EQ(neighbours, (std::multiset<PomuCell*>{b.marked('o'), b.marked('u'), b.marked('n'), b.marked('t'),
                                                    b.marked('o')}))
        << "t's neighbours and u's, the walled one left out";

    int done = 0;
    group->setOnDeletedPomuCallback([&done] { ++done; });
    group->deletePomu(b.marked('t'), false, 0, false);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the group's completion"));
    EXPECT_EQ(b.marked('o')->getInnerGimmick(), chocolate) << "two hits of three leave it";
}

TEST_F(PomuGroupTest, AHitThatMakesABigPopcornADeleteTargetMarksItsLastHitAndProtectsItsCells)
{
    // The big popcorn covers o, l, r and f.
    BoardPicture& b = draw(R"(
    .

  .   .

    .
)",
                           R"(
    o

  l   r

    f
)");
    // The popcorn is put on its anchor o only, and the scans then hit it through other cells it
    // covers. The extra reference keeps the object alive after its last hit has taken it off the
    // board.
    auto* big = static_cast<PomuGimmickBigPopcorn*>(PomuGimmick::createWithGimmickId(1011));
    b.marked('o')->addGimmick(big);
    engine::RefPtr<PomuGimmick> keep = big;
    group = PomuGroup::create();
    group->scan(b.marked('r'));
    EXPECT_TRUE(group->getCells().empty());
    EXPECT_EQ(group->getTargetMap(), (std::map<PomuCell*, int>{{b.marked('o'), 1}})) << "counted at its anchor";
    EXPECT_FALSE(big->isLastHit());

    // The damage is played straight on the gimmick to bring it to its last hit, with no group
    // involved. The hit counted by the first scan is then wiped from the cells; otherwise the next
    // scan would start from a count of one.
    big->playDamage(5, 0, nullptr);
    et::stepFrames(30);
    ASSERT_EQ(big->getTargetMax(), 1);
    for (PomuCell* c : b.cells())
        c->resetTargetedCount();
    group = PomuGroup::create();
    group->scan(b.marked('f'));
    EXPECT_TRUE(big->isLastHit());
    EXPECT_EQ(group->getCells(), (std::vector<PomuCell*>{b.marked('o')}));
    for (PomuCell* c : b.cells())
        EXPECT_TRUE(c->getProtectFlag()) << "every covered cell";
    // The list of cells to delete already holds the anchor from the scan at f. This third scan
    // enters through l, another covered cell, and must add nothing because all four cells were
    // protected together.
    group->scan(b.marked('l'));
    EXPECT_TRUE(group->getTargetMap().empty()) << "a protected cell is not hit again";

    int done = 0;
    group->setOnDeletedPomuCallback([&done] { ++done; });
    group->deletePomu(nullptr, false, 0, false);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 400, "the big popcorn's last hit"));
    EXPECT_EQ(b.marked('l')->getInnerGimmick(), nullptr) << "the last hit took it off the board";
}

// Checks the thresholds that turn a group's size into a special piece. Without the boost, 7 gives
// 10002, 8 gives 10003, 9 gives 10001 and 10 or more gives 20000.
TEST_F(PomuGroupTest, TheSpecialPieceFollowsTheGroupSize)
{
    BoardPicture& b = draw(R"(
a   a   a   a   a   a

  a   a   a   a   a   p
)",
                           ".");
    struct Case {
        int size;
        bool boost;
        int level;
        int expected;
    };
    // The boost level lowers thresholds rather than adding to the size. At level 1 six pieces
    // already give 10002, yet seven still give 10002 and eight still give 10003, where adding one
    // to the size would have given 10003 and 10001. At level 5 five pieces are enough for 10002,
    // but four still give nothing.
    const Case cases[] = {
        {6, false, 0, 1},      {7, false, 0, 10002}, {8, false, 0, 10003}, {9, false, 0, 10001},
        {10, false, 0, 20000}, {11, false, 0, 20000}, {6, true, 0, 1},     {6, true, 1, 10002},
        {7, true, 1, 10002},   {8, true, 1, 10003},  {7, true, 2, 10003},  {8, true, 3, 10001},
        {9, true, 4, 20000},   {4, true, 5, 1},      {5, true, 5, 10002},  {8, true, 9, 20000},
    };
    // Only pieces of kind 1 are collected, so the odd piece at the end of the second row is left
    // out: six from the first row and five from the second make the eleven asserted below.
    std::vector<PomuCell*> ordered;
    for (PomuCell* c : b.cells())
        if (c->getPomu() != nullptr && c->getPomu()->getGimmickId() == 1)
            ordered.push_back(c);
    ASSERT_EQ(ordered.size(), 11u);
    // Groups are filled by hand and never deleted, so the same pieces serve each case. Only the
    // count and the boost settings change from one case to the next.
    for (const Case& c : cases) {
        GameManager::getInstance()->getGameData()->setDrumPartyBoost(c.boost, c.level);
        engine::RefPtr<PomuGroup> g = PomuGroup::create();
        for (int i = 0; i < c.size; ++i)
            g->add(ordered[static_cast<size_t>(i)]);
        EXPECT_EQ(g->getDestinationSuperDrumId(), c.expected)
            << c.size << " pieces, boost " << c.boost << " level " << c.level;
    }
    // A Pomuling piece in the group does not count.
    engine::RefPtr<PomuGroup> g = PomuGroup::create();
    for (int i = 0; i < 6; ++i)
        g->add(ordered[static_cast<size_t>(i)]);
    // This is the piece left out above. In the grid x + y is the row and y - x the column, so the
    // sixth piece of the second row is (-5, 6): row 1, column 11.
    g->add(b.at(-5, 6));
    ASSERT_EQ(g->size(), 7u);
    // The last case left the boost on at level 9. Left on, it could turn six pieces into a special
    // piece and hide whether the seventh one had been counted.
    GameManager::getInstance()->getGameData()->setDrumPartyBoost(false, 0);
    EXPECT_EQ(g->getDestinationSuperDrumId(), 1);
}

// The tapped piece t, its three linked neighbours (ring 1) and one more beyond (ring 2).
const char* const RINGS = R"(
  b

a   b

  a

b   a

  a



  a
)";
const char* const RING_MARKS = R"(
  .

1   .

  t

.   1

  1



  2
)";

// Follows one plain deletion from its schedule to its effects: delays per ring, a single
// completion, nodes removed, rising sounds and mission reports.
TEST_F(PomuGroupTest, DeletionRunsOutwardFromTheTappedCellAndCompletesOnce)
{
    BoardPicture& b = draw(RINGS, RING_MARKS);
    PomuCell* tapped = b.marked('t');
    PomuGroup* g = tapGroup(tapped);
    ASSERT_EQ(g->size(), 5u);
    const int before = piecesOnBoard();
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(tapped, true, 10, false);

    // The delays are known as soon as the deletion has been started, before a frame has run. They
    // count frames: 0 for the tapped cell and three more for each ring, so 3 for its neighbours
    // and 6 for the cell beyond them.
    const auto& delays = g->getDeleteDelays();
    EXPECT_EQ(delays.at(tapped), 0);
    for (PomuCell* c : b.cells()) {
        if (c->getPomu() == nullptr || !g->contains(c) || c == tapped)
            continue;
        const bool far = c == b.marked('2');
        EXPECT_EQ(delays.at(c), far ? 6 : 3);
    }
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the group's completion"));
    // Running on after the completion gives a second callback the chance to show up, and lets the
    // removal of the nodes finish before they are counted.
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(piecesOnBoard(), before - 5) << "the deleted pieces' nodes are gone";
    for (PomuCell* c : g->getCells())
        EXPECT_EQ(c->getPomu(), nullptr);
    // The rising delete sounds: step 0 for the tapped piece, 1 for ring one, 2 beyond; a step
    // sounds once, the others of its ring fall on the playing one.
    const std::vector<int> heard = sounds->effects();
    std::vector<int> rising;
    // Ids from 11 to 18 are taken as the rising sounds, and other effects are filtered out. Five
    // pieces in three rings are expected to give three entries, 11, 12 and 13, since a ring sounds
    // once.
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(rising), [](int e) { return e >= 11 && e <= 18; });
    EXPECT_EQ(rising, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(std::count(missions.begin(), missions.end(), 1), 5);
}

TEST_F(PomuGroupTest, EveryDeletedPieceScoresOnTheMovesScoreAnimation)
{
    BoardPicture& b = draw(RINGS, RING_MARKS);
    PuzzleScoreAnimeManager* scores = PuzzleScoreAnimeManager::getInstance();
    scores->setPlayAnimeLayer(b.board()->getParent());
    ss::ResourceManager::getInstance()->addDataWithKey(ScoreNumberSpriteCell::DATA_KEY, ss::ProjectData::makePlaceholder(), "", "");
    scores->startScoreAnime(engine::Vec2(0, 600));
    PomuGroup* g = tapGroup(b.marked('t'));
    // The scores are added up before the deletion, while the pieces are still on their cells;
    // afterwards the cells are empty and there is nothing left to ask.
    int points = 0;
    for (PomuCell* c : g->getCells())
        points += c->getPomu()->getPomuScore();
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(b.marked('t'), true, 10, false);
    et::stepFrames(1);
    // Held here: the animation leaves its layer once its total has gone to the play.
    engine::RefPtr<PuzzleScoreAnime> anime(scores->getCurrentScoreAnime());
    ASSERT_NE(anime, nullptr);
    ASSERT_GT(anime->getChildren().size(), 1u) << "the tapped piece's number pops up at once beside the total";
    // Both conditions are needed: the group's completion and the arrival of the flying numbers are
    // separate events, and the total is right only after the fifth arrival.
    ASSERT_TRUE(et::runUntil([&] { return done > 0 && anime->getArrivals() == 5; }, 400, "every number's arrival"));
    EXPECT_EQ(anime->getTotal(), points);
    EXPECT_TRUE(anime->isCompleted()) << "the last arrival completes the move's total";
}

// The covered piece and its cover share one cell but are two things to delete. The group may
// complete only when both have gone, and the cell still counts once.
TEST_F(PomuGroupTest, APieceUnderADeletableCoverCompletesAfterBoth)
{
    BoardPicture& b = draw(R"(
a

  f
)",
                           R"(
t

  c
)");
    PomuGroup* g = tapGroup(b.marked('t'));
    ASSERT_EQ(g->size(), 2u);
    PomuCell* covered = b.marked('c');
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(b.marked('t'), false, 0, false);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the group's completion"));
    EXPECT_EQ(covered->getPomu(), nullptr);
    EXPECT_EQ(covered->getOuterGimmick(), nullptr) << "the cover went first";
    et::stepFrames(30);
    EXPECT_EQ(done, 1);
}

// With nothing to wait for, the callback runs before the call returns, so no frame is stepped
// here. Callers that set the callback after starting the deletion would miss it.
TEST_F(PomuGroupTest, AnEmptyGroupCompletesAtOnce)
{
    group = PomuGroup::create();
    int done = 0;
    group->setOnDeletedPomuCallback([&done] { ++done; });
    group->deletePomu(nullptr, false, 0, false);
    EXPECT_EQ(done, 1);
}

// Seven linked pieces tapped at t: a line piece is made.
const char* const SEVEN_IN_A_ROW = R"(
a   a   a   a

  a   a   a   b
)";
const char* const SEVEN_MARKS = R"(
t   .   .   .

  .   .   .   .
)";

// The guide is played twice, without and with a header in the scene, and the notice must exist
// only in the second case. The first guide is stopped in between so the second starts from rest.
TEST_F(PomuGroupTest, TheGuideOfASpecialGroupPutsItsNoticeOnTheRunningHeader)
{
    BoardPicture& b = draw(SEVEN_IN_A_ROW, SEVEN_MARKS);
    PomuGroup* g = tapGroup(b.marked('t'));
    ASSERT_EQ(g->getDestinationSuperDrumId(), 10002);
    g->playPomuGuide();
    EXPECT_EQ(g->getNotice(), nullptr) << "no header, no notice";
    g->stopPomuGuide();

    engine::RefPtr<PuzzleHeaderUI> header = PuzzleHeaderUI::createWithPlayer(nullptr);
    b.board()->getParent()->addChild(header.get());
    g->playPomuGuide();
    ASSERT_NE(g->getNotice(), nullptr);
    EXPECT_EQ(g->getNotice()->getParent(), header.get());
    g->stopPomuGuide();
    for (engine::Node* child : header->getChildren())
        EXPECT_EQ(dynamic_cast<PomuNotice*>(child), nullptr) << "the notice goes with the guide";
}

// A group of seven does not empty the tapped cell: the piece there stays and is changed into
// 10002, while the six others go. The cell of the new special piece is known to the game manager
// as soon as the deletion starts, long before the change is seen.
TEST_F(PomuGroupTest, ALargeGroupLeavesItsSpecialPieceOnTheTappedCell)
{
    BoardPicture& b = draw(SEVEN_IN_A_ROW, SEVEN_MARKS);
    PomuCell* tapped = b.marked('t');
    PomuGroup* g = tapGroup(tapped);
    ASSERT_EQ(g->size(), 7u);
    ASSERT_EQ(g->getDestinationSuperDrumId(), 10002);
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(tapped, false, 0, false);
    EXPECT_EQ(GameManager::getInstance()->getNewSuperPomuCell(), tapped);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 400, "the special piece's change"));
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    ASSERT_NE(tapped->getPomu(), nullptr);
    EXPECT_EQ(tapped->getPomu()->getGimmickId(), 10002);
    for (PomuCell* c : g->getCells()) {
        if (c != tapped) {
            EXPECT_EQ(c->getPomu(), nullptr);
        }
    }
    // Eight pieces are drawn, seven of them linked. Six leave, which gives 8 - 6 = 2.
    EXPECT_EQ(piecesOnBoard(), 2) << "the special piece and the other kind";
    const std::vector<int> heard = sounds->effects();
    EXPECT_NE(std::find(heard.begin(), heard.end(), 20), heard.end()) << "the slide sound";
}

// Reports when the piece it is put on leaves the board.
class LeaveProbe : public engine::Node {
public:
    // Wraps the callback in a node so that it can be hung on a piece as a child and go through the
    // same exit as its parent. The returned node is autoreleased, so it needs a parent straight
    // away to stay alive.
    static LeaveProbe* create(std::function<void()> onLeave)
    {
        auto* probe = new LeaveProbe();
        probe->_onLeave = std::move(onLeave);
        probe->init();
        probe->autorelease();
        return probe;
    }
    // The callback runs before the base class handles the exit, so the observer looks at the piece
    // at the moment it leaves and not after the exit has been processed.
    void onExit() override
    {
        if (_onLeave)
            _onLeave();
        engine::Node::onExit();
    }

private:
    std::function<void()> _onLeave;
};

// Takes a snapshot of the scene at the exact moment each of the six other pieces leaves. Looking
// after the completion would only show the end state, not the order: slide, leave, then change.
TEST_F(PomuGroupTest, TheOtherPiecesSlideToTheTappedCellBeforeTheyLeaveAndTheSpecialPieceComesLast)
{
    BoardPicture& b = draw(SEVEN_IN_A_ROW, SEVEN_MARKS);
    PomuCell* tapped = b.marked('t');
    const engine::Vec2 target = tapped->getIndex().getPosition();
    PomuGroup* g = tapGroup(tapped);
    ASSERT_EQ(g->getDestinationSuperDrumId(), 10002);
    Pomu* special = tapped->getPomu();
    // The state at one departure: where the piece stood, whether the tapped piece had already
    // stopped being kind 1, and whether the slide sound, 20, had been played.
    struct Leaving {
        engine::Vec2 at;
        bool changed;
        bool slideHeard;
    };
    std::vector<Leaving> left;
    for (PomuCell* c : g->getCells()) {
        if (c == tapped)
            continue;
        Pomu* p = c->getPomu();
        p->addChild(LeaveProbe::create([this, p, special, &left] {
            const std::vector<int> heard = sounds->effects();
            left.push_back({p->getMainPlayer()->getPosition(), special->getGimmickId() != 1,
                            std::find(heard.begin(), heard.end(), 20) != heard.end()});
        }));
    }
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(tapped, false, 0, false);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 400, "the special piece's change"));
    ASSERT_EQ(left.size(), 6u);
    for (const Leaving& l : left) {
        EXPECT_EQ(l.at, target) << "a piece leaves only once it has slid onto the tapped cell";
        EXPECT_TRUE(l.slideHeard);
        EXPECT_FALSE(l.changed) << "the special piece appears after the last arrival";
    }
    EXPECT_EQ(special->getGimmickId(), 10002);
}

// Here the tapped piece is a rainbow, so the rhythm is no longer by ring. The group is filled by
// hand with every cell of the board, since only the schedule is under test.
TEST_F(PomuGroupTest, ARainbowDeletesOneAtATimeByRow)
{
    BoardPicture& b = draw(R"(
R   a

  a   a

a
)",
                           R"(
t   .

  .   .

.
)");
    PomuCell* tapped = b.marked('t');
    group = PomuGroup::create();
    for (PomuCell* c : b.cells())
        group->add(c);
    int done = 0;
    group->setOnDeletedPomuCallback([&done] { ++done; });
    group->deletePomu(tapped, false, 0, false);
    const auto& delays = group->getDeleteDelays();
    // Ranks by x + y, larger x first on ties; 2 frames apart; the rainbow itself at once.
    EXPECT_EQ(delays.at(tapped), 0);
    // Traced: (-1, 1) has the sum 0 and comes first at 2. (0, 1) and (-1, 2) both have the sum 1,
    // and the larger x puts (0, 1) at 4 before the other at 6. (1, 1) has the sum 2 and ends at 8.
    EXPECT_EQ(delays.at(b.at(-1, 1)), 2);
    EXPECT_EQ(delays.at(b.at(0, 1)), 4);
    EXPECT_EQ(delays.at(b.at(-1, 2)), 6);
    EXPECT_EQ(delays.at(b.at(1, 1)), 8);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the rainbow's completion"));
    EXPECT_EQ(done, 1);
}

// Selecting changes only the pieces' animation and the group's flag. Nothing is deleted, so the
// same cells can be checked again after the release.
TEST_F(PomuGroupTest, SelectionHighlightsAndReleases)
{
    BoardPicture& b = draw(R"(
a

  a   b
)",
                           R"(
t
)");
    PomuGroup* g = tapGroup(b.marked('t'));
    g->select(b.marked('t'), nullptr);
    EXPECT_TRUE(g->isSelected());
    for (PomuCell* c : g->getCells())
        EXPECT_EQ(c->getPomu()->getCurrentAnimeType(), PomuBase::TAP);
    g->unSelect();
    EXPECT_FALSE(g->isSelected());
    for (PomuCell* c : g->getCells())
        EXPECT_EQ(c->getPomu()->getCurrentAnimeType(), PomuBase::STOP);
}

// Checks when a group may delete a piece that says no. The refusal is overruled only if the piece
// stands on the tapped cell and the caller allows it; either condition alone is not enough.
TEST_F(PomuGroupTest, ASpecialPieceThatRefusesItsDeletionStillGoesWhenTappedAndAllowed)
{
    BoardPicture& b = draw(R"(
V   V   a
)",
                           R"(
t   u   o
)");
    PomuCell* tapped = b.marked('t');
    for (PomuCell* c : {tapped, b.marked('u')})
        c->addGimmick(PomuGimmick::createWithGimmickId(BoardPicture::BLOCKING_COVER));
    ASSERT_FALSE(tapped->getPomu()->isDeletable(tapped)) << "a blocking cover holds the special piece";
    struct Case {
        char piece;
        PomuCell* tap;
        bool allow;
        bool expected;
    };
    // t succeeds only with itself tapped and the permission given. u fails because another cell is
    // tapped, and a null tapped cell overrules nothing. o carries no cover and agrees by itself,
    // so neither argument matters for it.
    const Case cases[] = {
        {'t', tapped, true, true},  {'t', tapped, false, false}, {'u', tapped, true, false},
        {'t', nullptr, true, false}, {'o', tapped, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PomuGroup::isDeletable(b.marked(c.piece)->getPomu(), c.tap, c.allow), c.expected)
            << c.piece << (c.tap == tapped ? " tapped" : " untapped") << " allow " << c.allow;
    EXPECT_FALSE(PomuGroup::isDeletable(nullptr, tapped, true));
}

// Cells added as targets are hit but not deleted with the pieces, so they need a delay of their
// own. They take the smallest delay among the deleted cells beside them, plus the three frames of
// one step.
TEST_F(PomuGroupTest, TargetCellsFollowTheNearestDeletedCell)
{
    // t and its neighbour 1 are deleted; n borders t, m borders only 1, f borders neither.
    BoardPicture& b = draw(R"(
a   .   .

  a   .   .

.   .   .   .
)",
                           R"(
t   .   .

  1   .   .

n   m   f   .
)");
    PomuCell* tapped = b.marked('t');
    PomuGroup* g = tapGroup(tapped);
    ASSERT_EQ(g->size(), 2u);
    for (char mark : {'n', 'm', 'f'})
        g->addTargetCell(b.marked(mark), 1);
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(tapped, false, 0, false);
    const auto& delays = g->getDeleteDelays();
    struct Case {
        char mark;
        int frames;
    };
    // n borders both deleted cells and follows the earlier one, 0 + 3 = 3, not 3 + 3 = 6. m
    // borders only 1 and gets 3 + 3 = 6. f touches no deleted cell and falls back to 30.
    for (const Case& c : {Case{'t', 0}, Case{'1', 3}, Case{'n', 3}, Case{'m', 6}, Case{'f', 30}})
        EXPECT_EQ(delays.at(b.marked(c.mark)), c.frames) << c.mark;
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the group's completion"));
    EXPECT_EQ(done, 1);
}

TEST_F(PomuGroupTest, TheTappedKindSetsTheDeletionRhythm)
{
    // A big wave sweeps row by row (x + y, 3 frames a row); other firing pieces delete everything at once.
    struct Case {
        int kind;
        bool byRow;
    };
    // The tapped cell is drawn empty and receives its piece by hand, so one picture serves all
    // three kinds. At the end of a round the group is dropped before the board, the same order as
    // in the teardown.
    for (const Case& k : {Case{30006, true}, Case{10002, false}, Case{40003, false}}) {
        BoardPicture& b = draw(R"(
a   b   a

  b   .   b

.   a   b
)",
                               R"(
.   .   .

  .   t   .
)");
        PomuCell* tapped = b.marked('t');
        tapped->addPomu(nullptr, nullptr, nullptr, k.kind, 1);
        ASSERT_NE(tapped->getPomu(), nullptr);
        group = PomuGroup::create();
        for (PomuCell* c : b.cells())
            group->add(c);
        int done = 0;
        group->setOnDeletedPomuCallback([&done] { ++done; });
        group->deletePomu(tapped, false, 0, true);
        for (PomuCell* c : b.cells()) {
            const int row = c->getIndex().x + c->getIndex().y;
            // The tapped cell starts at once in both rhythms. For the wave, a cell in row 2 waits
            // 2 x 3 = 6 frames, while the tapped cell, although it lies in row 1, has 0 and not 3.
            const int expected = c == tapped || !k.byRow ? 0 : row * 3;
            EXPECT_EQ(group->getDeleteDelays().at(c), expected)
                << k.kind << " at " << c->getIndex().x << "," << c->getIndex().y;
        }
        ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 300, "the group's completion")) << k.kind;
        EXPECT_EQ(done, 1);
        group = nullptr;
        board.reset();
    }
}

// Checks how the fill walks when a gimmick spans several cells. Starting on the gimmick it treats
// the whole footprint as one place and asks around its edge; reached from outside it falls back to
// the six sides of the cell it entered.
TEST_F(PomuGroupTest, TheFillGoesRoundAGimmickCoveringSeveralCells)
{
    // An empty 19-cell hexagon; the gimmick is anchored at (1, 1). A predicate that accepts nothing records the
    // order in which the fill asks about the cells around the footprint.
    BoardPicture& b = draw(R"(
    .

  .   .

.   .   .

  .   .

.   .   .

  .   .

.   .   .

  .   .

    .
)",
                           ".");
    struct Case {
        int gimmickId;
        std::vector<std::pair<int, int>> ring;
    };
    // The expected order of the questions for each footprint. For 1011 these are the ten cells
    // that surround a block of two by two whose anchor is (1, 1), each asked once.
    const Case cases[] = {
        {1011, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 3}}},
        {5312, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {0, 1}, {0, 2}, {1, 3}, {2, 3}}},
        {5311, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 3}}},
    };
    PomuCell* anchor = b.at(1, 1);
    for (const Case& c : cases) {
        PomuGimmick* cover = PomuGimmick::createWithGimmickId(c.gimmickId);
        ASSERT_NE(cover, nullptr);
        anchor->addGimmick(cover);
        const std::vector<PomuCell*> footprint = cover->getPomuCellList(anchor);
        ASSERT_EQ(anchor->getCoveringMainCell(), anchor) << c.gimmickId;
        engine::RefPtr<PomuGroup> g = PomuGroup::create();
        // The last cell of the footprint is used on purpose, to show that any translation to the
        // anchor happens inside the group and not in the caller.
        g->add(footprint.back());
        EXPECT_EQ(g->getCells(), (std::vector<PomuCell*>{anchor})) << "a covered cell is kept as the anchor";
        EXPECT_TRUE(g->contains(footprint.back()));
        std::vector<std::pair<int, int>> asked;
        g->scanCellChain(footprint.back(), [&asked](PomuCell* cell) {
            asked.emplace_back(cell->getIndex().x, cell->getIndex().y);
            return false;
        }, false);
        EXPECT_EQ(asked, c.ring) << c.gimmickId;
        // The gimmick is taken off by hand so that the next one finds free cells. The cell links
        // are cleared first, while the gimmick still exists, and only then does it leave the
        // scene.
        for (PomuCell* covered : footprint) {
            covered->setInnerGimmick(nullptr);
            covered->setOuterGimmick(nullptr);
        }
        cover->removeFromParent();
    }

    // Entered through a covered cell that is not the start, the fill goes on from that cell's own six
    // neighbours, not round the gimmick: from (1, 0) into the two-cell gimmick's anchor (1, 1), then on from
    // there, then back at (1, 0).
    PomuGimmick* two = PomuGimmick::createWithGimmickId(5311);
    anchor->addGimmick(two);
    engine::RefPtr<PomuGroup> g = PomuGroup::create();
    PomuCell* start = b.at(1, 0);
    g->add(start);
    std::vector<std::pair<int, int>> asked;
    g->scanCellChain(start, [&](PomuCell* cell) {
        asked.emplace_back(cell->getIndex().x, cell->getIndex().y);
        return cell->getCoveringMainCell() == anchor;
    }, false);
    // In order: (1, 0) asks its front (2, 1) and leftFront (2, 0), then (1, 1), which is accepted
    // and followed at once. From there come (2, 2), (0, 0), (2, 1) and (0, 1). Back at (1, 0) its
    // rightBack (0, 0) is last. Refused cells are not remembered, which is why (2, 1) and (0, 0)
    // appear twice.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 1}, {2, 0}, {1, 1}, {2, 2}, {0, 0}, {2, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(g->getCells(), (std::vector<PomuCell*>{start, anchor}));
}

TEST_F(PomuGroupTest, OnlyOpenUnprotectedNeighboursOfTheGroupAreStartled)
{
    // s borders t; p borders t but is protected; w borders the group only across a wall; f borders nothing.
    BoardPicture& b = draw(R"(
b   b   b

  a   b
     /
    a
)",
                           R"(
s   p   f

  t   w
)");
    // The flag is set before the tap, as if another deletion had already claimed p. It is of
    // another kind than the group, so the flag changes only whether it may be startled.
    b.marked('p')->setProtectFlag(true);
    PomuGroup* g = tapGroup(b.marked('t'));
    ASSERT_EQ(g->size(), 2u);
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(b.marked('t'), false, 0, false);
    struct Case {
        char mark;
        bool startled;
    };
    // The animations are read right after the start, before a frame has run, so the surprise has
    // to begin together with the deletion.
    for (const Case& c : {Case{'s', true}, Case{'p', false}, Case{'w', false}, Case{'f', false}})
        EXPECT_EQ(b.marked(c.mark)->getPomu()->getCurrentAnimeType() == PomuBase::SURPRISED, c.startled) << c.mark;
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the group's completion"));
}


// --- the shapes of special pieces ------------------------------------------------------------------------

// A rhombus of side n in the axial grid, each cell drawn by `at` (x, y).
std::string rhombus(int n, const std::function<char(int, int)>& at)
{
    std::string out = "\n";
    // A text row is a constant sum x + y, which runs from 0 to 2n - 2, and the column grows with y
    // - x. For n = 7 the centre (3, 3) lands in row 6 at column 2 x (0 + 6) = 12. The blank line
    // after each row is the space where a picture can hold walls.
    for (int r = 0; r < 2 * n - 1; ++r) {
        std::string row(static_cast<size_t>(4 * n), ' ');
        for (int x = 0; x < n; ++x) {
            const int y = r - x;
            if (y >= 0 && y < n)
                row[static_cast<size_t>(2 * (y - x + n - 1))] = at(x, y);
        }
        // Trailing blanks are cut. Each row contains at least one cell, so the search finds a
        // character to cut after.
        row.erase(row.find_last_not_of(' ') + 1);
        out += row + "\n\n";
    }
    return out;
}

// Adds a standard rhombus and a way to fire a piece by kind, and keeps two results side by side:
// the group's cells and the list filled by the target scan.
class PomuShapeTest : public PomuGroupTest {
protected:
    void TearDown() override
    {
        // The gimmick table is a singleton that one of the tests fills with factors. Clearing it
        // here keeps those factors out of later tests.
        GimmickInfo::getInstance()->clearAllMaster();
        PomuGroupTest::TearDown();
    }
    /// The 7 x 7 rhombus of ordinary pieces of kind 1 with the special piece `kind` in its centre (3, 3).
    BoardPicture& drawRhombus(int kind, const std::function<char(int, int)>& at = nullptr)
    {
        // Without a function each cell gets an ordinary piece. The centre is looked up again
        // because a new board brings new cells.
        board = std::make_unique<BoardPicture>(rhombus(7, [&at](int x, int y) { return at ? at(x, y) : 'a'; }));
        centre = board->at(3, 3);
        if (kind != 0)
            board->board()->changePomu(centre, kind, 1, nullptr);
        return *board;
    }
    /// Fires the piece at the cell as the board does for its kind: the target scan, then the scan.
    PomuGroup* fire(PomuCell* cell, int kind)
    {
        // The target scan runs first, while the cells are still free; the scan itself sets the
        // protect flags. Each call starts a new group and empties the list, so an earlier result
        // that is still needed has to be held by the test.
        group = PomuGroup::create();
        targets.clear();
        group->setTargetScanList(&targets);
        const std::vector<PomuCell*>& cells = board->cells();
        switch (kind) {
        case 10001:
        case 30005: group->targetScanCircle(cell); group->scanCircle(cell); break;
        case 10002:
        case 30007: group->targetScanLineV(cell); group->scanLineV(cell); break;
        case 10003:
        case 30008: group->targetScanLineH(cell); group->scanLineH(cell); break;
        case 20000: group->scanRainbow(cell, cells, true); break;
        case 30001: group->targetScanCross(cell); group->scanCross(cell); break;
        case 30002: group->targetScanBigCircle(cell, cells); group->scanBigCircle(cell, cells); break;
        case 30003: group->targetScanBigCross(cell); group->scanBigCross(cell); break;
        case 30006: group->targetScanBigWave(cell, cells); group->scanBigWave(cell, cells); break;
        default:
            if (kind >= 2701 && kind <= 2706) {
                group->targetScanLineRocketCandy(cell, kind);
                group->scanLineRocketCandy(cell, kind);
            } else {
                group->targetScan(cell);
                group->scan(cell);
            }
        }
        return group.get();
    }
    /// The cells marked x or S in a picture of the rhombus.
    std::set<PomuCell*> expected(const std::string& picture)
    {
        // Only positions are read from the picture, not the state of the pieces, so the answer is
        // the same whether it is asked before or after the firing.
        board->setMarks(picture);
        std::set<PomuCell*> out;
        for (char mark : {'x', 'S'})
            for (PomuCell* c : board->allMarked(mark))
                out.insert(c);
        return out;
    }
    static std::set<PomuCell*> asSet(const std::vector<PomuCell*>& cells) { return {cells.begin(), cells.end()}; }

    PomuCell* centre = nullptr;
    std::vector<PomuCell*> targets;
};

TEST_F(PomuShapeTest, EachShapeHitsExactlyItsCells)
{
    struct Case {
        int kind;
        const char* picture;
    };
    // Each picture shows the cells a kind must take from the centre. 30007, 30008 and 30005 repeat
    // the pictures of 10002, 10003 and 10001. The circle has eight cells around its centre: the
    // six sides and the two at the same height to the left and right, (4, 2) and (2, 4).
    const Case cases[] = {
        {10002, R"(
            .

          .   .

        .   .   .

      x   .   .   .

    .   x   .   .   .

  .   .   x   .   .   .

.   .   .   S   .   .   .

  .   .   .   x   .   .

    .   .   .   x   .

      .   .   .   x

        .   .   .

          .   .

            .
)"},
        {10003, R"(
            .

          .   .

        .   .   .

      .   .   .   x

    .   .   .   x   .

  .   .   .   x   .   .

.   .   .   S   .   .   .

  .   .   x   .   .   .

    .   x   .   .   .

      x   .   .   .

        .   .   .

          .   .

            .
)"},
        {10001, R"(
            .

          .   .

        .   .   .

      .   .   .   .

    .   .   x   .   .

  .   .   x   x   .   .

.   .   x   S   x   .   .

  .   .   x   x   .   .

    .   .   x   .   .

      .   .   .   .

        .   .   .

          .   .

            .
)"},
        {30001, R"(
            .

          .   .

        .   .   .

      x   .   .   x

    .   x   .   x   .

  .   .   x   x   .   .

.   .   .   S   .   .   .

  .   .   x   x   .   .

    .   x   .   x   .

      x   .   .   x

        .   .   .

          .   .

            .
)"},
        {30003, R"(
            x

          .   .

        .   x   .

      x   .   .   x

    .   x   x   x   .

  .   .   x   x   .   .

.   .   x   S   x   .   .

  .   .   x   x   .   .

    .   x   x   x   .

      x   .   .   x

        .   x   .

          .   .

            x
)"},
        {30002, R"(
            .

          .   .

        .   x   .

      .   x   x   .

    .   x   x   x   .

  .   x   x   x   x   .

.   x   x   S   x   x   .

  .   x   x   x   x   .

    .   x   x   x   .

      .   x   x   .

        .   x   .

          .   .

            .
)"},
        {30007, R"(
            .

          .   .

        .   .   .

      x   .   .   .

    .   x   .   .   .

  .   .   x   .   .   .

.   .   .   S   .   .   .

  .   .   .   x   .   .

    .   .   .   x   .

      .   .   .   x

        .   .   .

          .   .

            .
)"},
        {30008, R"(
            .

          .   .

        .   .   .

      .   .   .   x

    .   .   .   x   .

  .   .   .   x   .   .

.   .   .   S   .   .   .

  .   .   x   .   .   .

    .   x   .   .   .

      x   .   .   .

        .   .   .

          .   .

            .
)"},
        {30005, R"(
            .

          .   .

        .   .   .

      .   .   .   .

    .   .   x   .   .

  .   .   x   x   .   .

.   .   x   S   x   .   .

  .   .   x   x   .   .

    .   .   x   .   .

      .   .   .   .

        .   .   .

          .   .

            .
)"},
    };
    // All other pieces are ordinary, so nothing may chain or be left half hit. A shape that
    // reached too far would show in the group or in the target list, as both are compared with the
    // same picture.
    for (const Case& c : cases) {
        drawRhombus(c.kind);
        PomuGroup* g = fire(centre, c.kind);
        const std::set<PomuCell*> want = expected(c.picture);
        EXPECT_EQ(cellsOf(g), want) << c.kind;
        EXPECT_EQ(asSet(targets), want) << c.kind << ": the target scan reaches the same cells";
        EXPECT_TRUE(g->getChainList().empty()) << c.kind;
        EXPECT_TRUE(g->getTargetMap().empty()) << c.kind;
        for (PomuCell* cell : want)
            EXPECT_TRUE(cell->getProtectFlag()) << c.kind;
    }

    // The big wave takes the whole board.
    drawRhombus(30006);
    EXPECT_EQ(fire(centre, 30006)->size(), board->cells().size());
}

// A line's direction depends on how the board is turned. An open piece follows the turn, while one
// under a blocking cover keeps the direction it was made with.
TEST_F(PomuShapeTest, TurningTheBoardSwapsTheLinesUnlessTheLineIsCovered)
{
    GameManager::getInstance()->setTurnedAround(1);
    drawRhombus(10002);
    EXPECT_EQ(cellsOf(fire(centre, 10002)), expected(R"(
            .

          .   .

        .   .   .

      .   .   .   x

    .   .   .   x   .

  .   .   .   x   .   .

.   .   .   S   .   .   .

  .   .   x   .   .   .

    .   x   .   .   .

      x   .   .   .

        .   .   .

          .   .

            .
)")) << "turned, the vertical line follows the new fall axis";
    drawRhombus(10003);
    EXPECT_EQ(cellsOf(fire(centre, 10003)), expected(R"(
            .

          .   .

        .   .   .

      x   .   .   .

    .   x   .   .   .

  .   .   x   .   .   .

.   .   .   S   .   .   .

  .   .   .   x   .   .

    .   .   .   x   .

      .   .   .   x

        .   .   .

          .   .

            .
)"));

    // A line made before the turn and held under a blocking cover since keeps its old axis.
    GameManager::getInstance()->setTurnedAround(0);
    // The order matters: the piece is made while the board is unturned, then the board is turned,
    // and only then is the cover put on. The result is the unturned picture, with x = 3 along the
    // whole line.
    drawRhombus(10002);
    GameManager::getInstance()->setTurnedAround(1);
    centre->addGimmick(PomuGimmick::createWithGimmickId(BoardPicture::BLOCKING_COVER));
    PomuGroup* g = fire(centre, 10002);
    std::set<PomuCell*> want = expected(R"(
            .

          .   .

        .   .   .

      x   .   .   .

    .   x   .   .   .

  .   .   x   .   .   .

.   .   .   S   .   .   .

  .   .   .   x   .   .

    .   .   .   x   .

      .   .   .   x

        .   .   .

          .   .

            .
)");
    EXPECT_EQ(cellsOf(g), want);
}

TEST_F(PomuShapeTest, WallsStopNeitherAWalkNorACircle)
{
    drawRhombus(30001);
    // Walls across the vertical line on both sides of the centre, and between the centre and its leftFront.
    auto wall = [](PomuCell* a, PomuCell* b) {
        // One wall object is registered on both cells, each naming the other's coordinates, so
        // that it stands between them from either side.
        PomuGimmickWallBase* w = BoardPicture::makeWall();
        a->addWall(w, b->getIndex().x, b->getIndex().y);
        b->addWall(w, a->getIndex().x, a->getIndex().y);
    };
    wall(centre, board->at(3, 4));
    wall(board->at(3, 1), board->at(3, 2));
    wall(centre, board->at(4, 3));
    PomuGroup* g = fire(centre, 30001);
    EXPECT_TRUE(g->contains(board->at(3, 0))) << "the walk goes on past the walls";
    EXPECT_TRUE(g->contains(board->at(3, 6)));
    EXPECT_TRUE(g->contains(board->at(6, 3)));
    // Two lines of seven share the centre: 7 + 7 - 1 = 13 cells, the same as with no walls.
    EXPECT_EQ(g->size(), 13u);
    drawRhombus(10001);
    wall(centre, board->at(4, 3));
    EXPECT_EQ(fire(centre, 10001)->size(), 9u) << "a circle reaches its eight cells whatever stands between";
}

TEST_F(PomuShapeTest, ACircleAtTheEdgeHitsTheNeighboursThatExist)
{
    drawRhombus(0);
    PomuCell* corner = board->at(0, 0);
    board->board()->changePomu(corner, 10001, 0, nullptr);
    PomuGroup* g = fire(corner, 10001);
    // From (0, 0) only front, leftFront and rightFront lie on the board. The other five cells of
    // the circle have a negative coordinate and are left out without ending the scan.
    EXPECT_EQ(cellsOf(g), (std::set<PomuCell*>{corner, board->at(1, 1), board->at(1, 0), board->at(0, 1)}));
}

// Decides between deleting and chaining. A special piece met by a line is deleted with it if it is
// of the same kind; otherwise it is put on the chain list, unprotected, to fire in a wave of its
// own.
TEST_F(PomuShapeTest, LinesDeleteTheirOwnKindAndLeaveOtherSpecialPiecesToChain)
{
    // Along the vertical line from the centre: another vertical line, a horizontal line, a circle and a
    // rainbow.
    drawRhombus(10002, [](int x, int y) {
        if (x != 3)
            return 'a';
        switch (y) {
        case 0: return 'H';
        case 1: return 'V';
        case 5: return 'C';
        case 6: return 'R';
        default: return 'a';
        }
    });
    PomuGroup* g = fire(centre, 10002);
    EXPECT_TRUE(g->contains(board->at(3, 1))) << "a line of its own kind is deleted";
    EXPECT_FALSE(g->contains(board->at(3, 0)));
    EXPECT_FALSE(g->contains(board->at(3, 5)));
    EXPECT_FALSE(g->contains(board->at(3, 6)));
    EXPECT_EQ(asSet(g->getChainList()), (std::set<PomuCell*>{board->at(3, 0), board->at(3, 5), board->at(3, 6)}));
    EXPECT_FALSE(board->at(3, 0)->getProtectFlag()) << "a chained piece fires later, unhit";
    EXPECT_EQ(asSet(targets), (std::set<PomuCell*>{board->at(3, 1), board->at(3, 2), centre, board->at(3, 4)}))
        << "chained pieces are scanned when they fire";

    // The chained circle fires in a later wave: the cells deleted already are not hit again, and the rainbow
    // beside it chains on.
    engine::RefPtr<PomuGroup> first = group;
    PomuGroup* wave = fire(board->at(3, 5), 10001);
    EXPECT_FALSE(wave->contains(board->at(3, 4))) << "protected since the first wave";
    // The circle around (3, 5) has eight cells. (3, 4) is protected since the first wave and (3,
    // 6) is the rainbow, which chains, so 8 - 2 = 6 are left, and the centre makes 7.
    EXPECT_EQ(wave->size(), 7u) << "the circle and six of its eight cells";
    EXPECT_EQ(wave->getChainList(), std::vector<PomuCell*>{board->at(3, 6)});

    // A big wave deletes special pieces where they stand, without chaining.
    drawRhombus(30006, [](int x, int y) { return (x + y) % 3 == 0 ? 'V' : (x + y) % 3 == 1 ? 'C' : 'R'; });
    PomuGroup* all = fire(centre, 30006);
    EXPECT_EQ(all->size(), board->cells().size());
    EXPECT_TRUE(all->getChainList().empty());
}

// The tapped rainbow collects pieces of its own kind wherever they stand on the board, and each
// collected piece hits the gimmick beside it as an ordinary deletion would.
TEST_F(PomuShapeTest, ARainbowTakesItsKindOutsideAgarAndHitsTheGimmicksBesideThem)
{
    BoardPicture& b = draw(R"(
a   b   a   b   a

  R   a   G   b
)",
                           R"(
k   .   l   .   n

  S   m   g   .
)");
    b.marked('n')->addGimmick(PomuGimmick::createWithGimmickId(3601));
    PomuGroup* g = fire(b.marked('S'), 20000);
    EXPECT_EQ(cellsOf(g), (std::set<PomuCell*>{b.marked('S'), b.marked('k'), b.marked('l'), b.marked('m'),
                                              b.marked('g')}))
        << "the pieces of its kind but the one under agar, and the chocolate beside l";
    EXPECT_TRUE(b.marked('g')->getInnerGimmick()->isDeleteTarget());
    EXPECT_FALSE(b.marked('n')->getPomu()->isDeleteTarget());
    EXPECT_TRUE(g->getChainList().empty());
}

// The boss fills the four cells with x from 4 to 5 and y from 2 to 3. The big cross touches (4,
// 2), (4, 3) and (5, 3), yet only one of them enters the group, and protecting all four at once
// stops the others from counting as further hits. The target list still records the three cells
// touched.
TEST_F(PomuShapeTest, ABossTakesOneHitPerShape)
{
    drawRhombus(30003, [](int x, int y) { return x >= 4 && x <= 5 && y >= 2 && y <= 3 ? '.' : 'a'; });
    PomuBoss* boss = board->at(4, 2)->addBoss(1);
    ASSERT_NE(boss, nullptr);
    PomuGroup* g = fire(centre, 30003);
    int bossCells = 0;
    for (PomuCell* c : g->getCells())
        bossCells += c->getBoss() == boss ? 1 : 0;
    EXPECT_EQ(bossCells, 1) << "the big cross reaches three of its cells";
    for (PomuCell* c : boss->getPomuCellList())
        EXPECT_TRUE(c->getProtectFlag());
    EXPECT_EQ(std::count_if(targets.begin(), targets.end(), [boss](PomuCell* c) { return c->getBoss() == boss; }), 3);
}

// The rocket changes behaviour with its hits: while armed, a scan takes only its own cell, and
// after the fifth hit the same scan takes the line in front of it. The target scan reports the
// line in both states.
TEST_F(PomuShapeTest, ARocketCandySweepsItsLineOnceItHasGoneOff)
{
    drawRhombus(0, [](int x, int y) { return x == 3 && y == 3 ? '.' : 'a'; });
    auto* rocket = static_cast<PomuGimmickRocketCandy*>(PomuGimmick::createWithGimmickId(2704));
    centre->addGimmick(rocket);
    fire(centre, 2704);
    EXPECT_EQ(asSet(targets), (std::set<PomuCell*>{centre, board->at(4, 4), board->at(5, 5), board->at(6, 6)}))
        << "the target scan follows the line whatever the count";
    EXPECT_EQ(cellsOf(group.get()), std::set<PomuCell*>{centre}) << "an armed rocket takes its own hit only";

    // Each hit is waited for before the next is given, so that five separate hits are counted. The
    // protect flags left by the first scan are cleared afterwards, or the second scan would find
    // its own cell closed.
    for (int hit = 0; hit < 5; ++hit) {
        int done = 0;
        rocket->deleteGimmick([&done] { ++done; }, 0);
        ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 300, "a hit on the rocket"));
    }
    for (PomuCell* c : board->cells())
        c->setProtectFlag(false);
    PomuGroup* g = fire(centre, 2704);
    EXPECT_EQ(cellsOf(g), (std::set<PomuCell*>{centre, board->at(4, 4), board->at(5, 5), board->at(6, 6)}))
        << "launched, it sweeps front to the edge";
}

// A part of a skewer or an eclair bar as those families answer: the cells of the whole are the test's.
class StubPart : public PomuGimmick {
public:
    // The list is shared between the parts and the test, so removing a cell in the test is seen by
    // all parts at once. It is attached after the initialisation, and the getters read it without
    // a check.
    static StubPart* create(int id, std::shared_ptr<std::vector<PomuCell*>> cells)
    {
        auto* g = new StubPart();
        g->initWithGimmickId(id, 0, 0);
        g->autorelease();
        g->_cells = std::move(cells);
        return g;
    }
    std::vector<PomuCell*> getDangoCellList() const override
    {
        return isDangoAll() ? *_cells : std::vector<PomuCell*>{};
    }
    // The first cell of the list is the stick and the rest are balls, so three cells mean two
    // balls. The last cell is the top ball.
    int getDangoCount() const override { return isDangoAll() ? static_cast<int>(_cells->size()) - 1 : 0; }
    PomuCell* getTopDangoCell() const override { return isDangoAll() ? _cells->back() : nullptr; }
    std::vector<PomuCell*> getCreamEclairCellList() const override
    {
        return isDangoAll() ? std::vector<PomuCell*>{} : *_cells;
    }

private:
    std::shared_ptr<std::vector<PomuCell*>> _cells;
};

TEST_F(PomuShapeTest, ASkewerLosesOneBallPerScanFromTheTopAndItsStickWithTheLast)
{
    BoardPicture& b = draw(R"(
.   .   .   a
)",
                           R"(
s   f   t   p
)");
    // Stick first, then the lower ball, then the top one: the counting in the stub relies on this
    // order.
    auto cells = std::make_shared<std::vector<PomuCell*>>(
        std::vector<PomuCell*>{b.marked('s'), b.marked('f'), b.marked('t')});
    b.marked('s')->addGimmick(StubPart::create(4803, cells));
    b.marked('f')->addGimmick(StubPart::create(4806, cells));
    b.marked('t')->addGimmick(StubPart::create(4807, cells));
    group = PomuGroup::create();
    targets.clear();
    group->setTargetScanList(&targets);
    group->targetScan(b.marked('s'));
    group->scan(b.marked('s'));
    // The second scan hits another part of the same skewer and must change nothing, since the
    // first one has protected all three cells.
    group->scan(b.marked('f'));
    EXPECT_EQ(cellsOf(group.get()), std::set<PomuCell*>{b.marked('t')}) << "a hit on the stick takes the top ball";
    EXPECT_EQ(targets, std::vector<PomuCell*>{b.marked('t')});
    for (char mark : {'s', 'f', 't'})
        EXPECT_TRUE(b.marked(mark)->getProtectFlag()) << "the whole skewer is done for this scan: " << mark;

    // With one ball left the stick goes with it.
    cells->pop_back();
    b.marked('t')->getInnerGimmick()->removeFromCell();
    for (PomuCell* c : board->cells()) {
        c->setProtectFlag(false);
        c->resetTargetedCount();
    }
    group = PomuGroup::create();
    targets.clear();
    group->setTargetScanList(&targets);
    group->targetScan(b.marked('f'));
    group->scan(b.marked('f'));
    EXPECT_EQ(cellsOf(group.get()), (std::set<PomuCell*>{b.marked('s'), b.marked('f')}));
    // The ball is recorded before the stick, although the stick comes first in the list.
    EXPECT_EQ(targets, (std::vector<PomuCell*>{b.marked('f'), b.marked('s')}));
}

// The bar takes two hits. The first only counts at the cell that was hit; the second deletes it
// there, moves that cell from the target map to the group and marks the other cell as hit and
// protected, so the bar is not eaten a second time.
TEST_F(PomuShapeTest, AnEclairIsEatenWholeAndItsOtherCellsCountAsHit)
{
    BoardPicture& b = draw(R"(
.   .   a
)",
                           R"(
e   c   p
)");
    auto cells = std::make_shared<std::vector<PomuCell*>>(std::vector<PomuCell*>{b.marked('e'), b.marked('c')});
    b.marked('e')->addGimmick(StubPart::create(2112, cells));
    b.marked('c')->addGimmick(StubPart::create(2112, cells));
    group = PomuGroup::create();
    group->scan(b.marked('e'));
    EXPECT_EQ(group->getTargetMap().at(b.marked('e')), 1) << "one hit of the two it takes";
    EXPECT_FALSE(b.marked('e')->getProtectFlag());
    group->scan(b.marked('e'));
    EXPECT_EQ(cellsOf(group.get()), std::set<PomuCell*>{b.marked('e')});
    EXPECT_EQ(group->getTargetMap().count(b.marked('e')), 0u) << "deleted, it leaves the target map";
    EXPECT_EQ(group->getTargetMap().at(b.marked('c')), 1) << "the rest of the bar counts as hit";
    EXPECT_TRUE(b.marked('c')->getProtectFlag());
}

// --- combinations -----------------------------------------------------------------------------------------

TEST_F(PomuShapeTest, TouchingSpecialPiecesMakeTheirCombinedKind)
{
    struct Case {
        const char* pieces;
        std::set<int> kinds;
    };
    // Two rainbows win over anything else. One rainbow with circles gives 30005, and with lines it
    // gives the line kind that is more frequent. Without a rainbow, more circles than lines give
    // 30002, more lines than circles give 30003 and lines alone give 30001.
    const Case cases[] = {
        {"RRC", {30006}},  {"RC", {30005}},     {"RVVHH", {30007, 30008}}, {"RVVH", {30007}},
        {"RH", {30008}},   {"CCCV", {30002}},  {"CVV", {30003}},          {"CCVVV", {30003}},
        {"VVV", {30001}},  {"VH", {30001}},    {"", {30001}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // Equal numbers of both lines are settled by chance. Sixteen seeds are tried so that both
        // outcomes appear for RVVHH, while the other cases must give a single kind under every
        // seed.
        for (uint32_t seed = 1; seed <= 16; ++seed) {
            engine::setRandomSeed(seed);
            drawRhombus(0);
            engine::RefPtr<PomuGroup> g = PomuGroup::create();
            for (int i = 0; c.pieces[i] != '\0'; ++i) {
                const char k = c.pieces[i];
                PomuCell* cell = board->at(0, i);
                board->board()->changePomu(cell, k == 'R' ? 20000 : k == 'C' ? 10001 : k == 'V' ? 10002 : 10003,
                                           k == 'R' ? 4 : 0, nullptr);
                g->add(cell);
            }
            seen.insert(g->getGroupConvertGimmick());
            EXPECT_EQ(g->hasMultiSuperPomu(), std::string(c.pieces).size() > 1) << c.pieces;
            if (std::string(c.pieces).find('R') != std::string::npos) {
                EXPECT_EQ(g->getRainbowPomuId(), 4);
            }
        }
        EXPECT_EQ(seen, c.kinds) << c.pieces;
    }
}

// Each piece brings its factor, and the pieces that the combination itself is made of are taken
// off again. Only the surplus pieces give a bonus, so RC, which is used up completely, gives 0.
TEST_F(PomuShapeTest, TheCombinationBonusLeavesOutTheKindsItIsMadeOf)
{
    rapidjson::Document master;
    master.Parse(R"({ "MastSuperpomuBossFactor": [ { "gimmickId": 10001, "factor": 3, "remark": "" },
        { "gimmickId": 10002, "factor": 2, "remark": "" }, { "gimmickId": 10003, "factor": 2, "remark": "" },
        { "gimmickId": 20000, "factor": 5, "remark": "" } ] })");
    GimmickInfo::getInstance()->AddSuperpomuBossFactorMastFromJson(master);
    struct Case {
        const char* pieces;
        int bonus;
    };
    // For RVH the line is drawn by chance, but both lines have the factor 2, so 9 - 2 - 5 = 2
    // holds either way and the case needs no fixed seed.
    const Case cases[] = {
        {"VVV", 2},  // 30001: 6 - 2 x 2
        {"CCV", 2},  // 30002: 8 - 2 x 3
        {"CVH", 2},  // 30003: 7 - 3 - 2
        {"RC", 0},   // 30005: 8 - 3 - 5
        {"RRV", 2},  // 30006: 12 - 2 x 5
        {"RVH", 2},  // 30007 or 30008: 9 - 2 - 5
    };
    for (const Case& c : cases) {
        drawRhombus(0);
        engine::RefPtr<PomuGroup> g = PomuGroup::create();
        for (int i = 0; c.pieces[i] != '\0'; ++i) {
            const char k = c.pieces[i];
            PomuCell* cell = board->at(0, i);
            board->board()->changePomu(cell, k == 'R' ? 20000 : k == 'C' ? 10001 : k == 'V' ? 10002 : 10003, 1,
                                       nullptr);
            g->add(cell);
        }
        EXPECT_EQ(g->getSuperPomuCombiBonus(), c.bonus) << c.pieces;
    }
}

// Runs the whole merge: the other pieces go to the tapped one, which becomes the combined kind. It
// checks the reports, the sounds and that no node stays behind.
TEST_F(PomuShapeTest, TheMergeTurnsTheTappedPieceIntoTheCombinationAndTakesTheOthers)
{
    struct Case {
        const char* pieces; // the first one is tapped
        int into;
        int sound;
    };
    // An expected kind of -1 means that either line is accepted, since the tapped rainbow has no
    // line of its own; a tapped H with the same three pieces must give 30008. A sound of 0 means
    // that no sound is checked for that case.
    const Case cases[] = {{"CCV", 30002, 71}, {"VVV", 30001, 69}, {"HRV", 30008, 0}, {"RVH", -1, 0},
                          {"CVH", 30003, 70}, {"RRC", 30006, 72}};
    for (const Case& c : cases) {
        drawRhombus(0);
        const size_t n = std::string(c.pieces).size();
        engine::RefPtr<PomuGroup> g = PomuGroup::create();
        // References to the pieces that will vanish, and to the jelly, are held so that their
        // parents can still be read after the merge has taken them out of the scene.
        std::vector<engine::RefPtr<Pomu>> others;
        for (size_t i = 0; i < n; ++i) {
            const char k = c.pieces[i];
            PomuCell* cell = board->at(0, static_cast<int>(i));
            board->board()->changePomu(cell, k == 'R' ? 20000 : k == 'C' ? 10001 : k == 'V' ? 10002 : 10003,
                                       k == 'R' ? 6 : 0, nullptr);
            if (i > 0)
                others.emplace_back(cell->getPomu());
            g->add(cell);
        }
        // The second piece lies under a deletable jelly, which goes with it.
        board->at(0, 1)->addGimmick(PomuGimmick::createWithGimmickId(BoardPicture::OPEN_COVER));
        engine::RefPtr<PomuGimmick> jelly = board->at(0, 1)->getOuterGimmick();
        PomuCell* tapped = board->at(0, 0);
        // Both logs are emptied after the pieces are in place, so that only the merge itself and
        // not the preparation or the previous case is counted.
        sounds->clear();
        missions.clear();
        int done = 0;
        // Starts at -1, which the merge never reports in these cases, so a missing call differs
        // from the 0 that means no rainbow took part. With a rainbow the value is the 6 given to
        // it above.
        int rainbow = -1;
        g->changeSuperPomuCombi(
            [&done, &rainbow](int pomuId) {
                ++done;
                rainbow = pomuId;
            },
            tapped);
        EXPECT_EQ(missions.size(), n) << c.pieces << ": every piece reports at once, the tapped one by its change";
        ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 300, "the merge"));
        et::stepFrames(60);
        EXPECT_EQ(done, 1) << c.pieces;
        // For three pieces this means three reports at the start of the merge and a fourth, from
        // the jelly, once it has gone.
        EXPECT_EQ(missions.size(), n + 1) << c.pieces << ": and only once; the jelly at its end";
        const int into = c.into != -1 ? c.into : tapped->getPomu()->getGimmickId();
        if (c.into == -1) {
            EXPECT_TRUE(into == 30007 || into == 30008) << "the tapped rainbow takes the drawn line";
        }
        EXPECT_EQ(tapped->getPomu()->getGimmickId(), into) << c.pieces;
        EXPECT_EQ(rainbow, std::string(c.pieces).find('R') != std::string::npos ? 6 : 0);
        for (size_t i = 1; i < n; ++i)
            EXPECT_EQ(board->at(0, static_cast<int>(i))->getPomu(), nullptr) << c.pieces << " " << i;
        for (const auto& p : others)
            EXPECT_EQ(p->getParent(), nullptr);
        EXPECT_EQ(jelly->getParent(), nullptr);
        const std::vector<int> heard = sounds->effects();
        // The slide sound is heard once for the whole merge, even though two pieces slide.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 20), 1) << c.pieces;
        if (c.sound != 0) {
            EXPECT_EQ(std::count(heard.begin(), heard.end(), c.sound), 1) << c.pieces;
        }
    }
}
} // namespace
