#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickPopcorn.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Core/EventManager.h"
#include "Game/Pomu/PomuGroup.h"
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

#include <algorithm>
#include <memory>
#include <set>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

class PomuGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        sounds = std::make_unique<pomutest::SoundLog>();
        events = std::make_unique<EventManager>();
        events->addDeleteMissionEventListener(
            [this](int gimmickId, int, int, const engine::Vec2&, bool) { missions.push_back(gimmickId); });
        engine::setRandomSeed(11);
    }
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
    BoardPicture& draw(const std::string& picture, const std::string& marks)
    {
        board = std::make_unique<BoardPicture>(picture);
        board->setMarks(marks);
        return *board;
    }
    PomuGroup* tapGroup(PomuCell* tapped)
    {
        group = PomuGroup::create();
        group->scanDeleteNormalPomu(tapped);
        return group.get();
    }
    std::set<PomuCell*> cellsOf(const PomuGroup* g) const
    {
        return std::set<PomuCell*>(g->getCells().begin(), g->getCells().end());
    }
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
    PomuGroup* g = tapGroup(b.marked('k'));
    EXPECT_EQ(cellsOf(g), (std::set<PomuCell*>{b.marked('k'), b.marked('l'), b.marked('n'), b.marked('o'),
                                              b.marked('q'), b.marked('s'), b.marked('r')}));
    EXPECT_EQ(g->getCells().front(), b.marked('k')) << "the tapped cell first";
    EXPECT_EQ(g->getCells().back(), b.marked('r')) << "the hit cover after the filled cells";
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
    PuzzleScoreAnimeManager* scores = PuzzleScoreAnimeManager::getInstance();
    scores->setPlayAnimeLayer(b.board()->getParent());
    ss::ResourceManager::getInstance()->addDataWithKey(ScoreNumberSpriteCell::DATA_KEY,
                                                       ss::ProjectData::makePlaceholder(), "", "");
    scores->startScoreAnime(engine::Vec2(0, 600));
    PomuGroup* g = tapGroup(b.marked('t'));
    std::vector<PomuCell*> expected;
    for (char mark : {'t', 'f', 'g', 'l', 'm', 'b', 'r', 's'})
        expected.push_back(b.marked(mark));
    EXPECT_EQ(g->getCells(), expected);

    // The deletion walks the cells in that order: ring by ring outward, and within a ring in the fill's
    // order, which the score pop-ups show as they start.
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(b.marked('t'), true, 10, false);
    std::vector<PomuCell*> popped;
    std::set<engine::Node*> seen;
    for (int frame = 0; frame < 8; ++frame) {
        et::stepFrames(1);
        for (engine::Node* child : scores->getCurrentScoreAnime()->getChildren()) {
            if (dynamic_cast<ScoreNumberSpriteCell*>(child) == nullptr || !seen.insert(child).second)
                continue;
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
    chocolate->setTargetMax(3);
    std::vector<PomuCell*> reached;
    group = PomuGroup::create();
    group->setTargetScanList(&reached);
    group->scanDeleteNormalPomu(b.marked('t'));
    EXPECT_EQ(group->getCells(), (std::vector<PomuCell*>{b.marked('t'), b.marked('u')}));
    EXPECT_EQ(group->getTargetMap(), (std::map<PomuCell*, int>{{b.marked('o'), 2}}));
    EXPECT_FALSE(b.marked('o')->getProtectFlag()) << "hit, not deleted";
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
    auto* big = static_cast<PomuGimmickBigPopcorn*>(PomuGimmick::createWithGimmickId(1011));
    b.marked('o')->addGimmick(big);
    engine::RefPtr<PomuGimmick> keep = big;
    group = PomuGroup::create();
    group->scan(b.marked('r'));
    EXPECT_TRUE(group->getCells().empty());
    EXPECT_EQ(group->getTargetMap(), (std::map<PomuCell*, int>{{b.marked('o'), 1}})) << "counted at its anchor";
    EXPECT_FALSE(big->isLastHit());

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
    group->scan(b.marked('l'));
    EXPECT_TRUE(group->getTargetMap().empty()) << "a protected cell is not hit again";

    int done = 0;
    group->setOnDeletedPomuCallback([&done] { ++done; });
    group->deletePomu(nullptr, false, 0, false);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 400, "the big popcorn's last hit"));
    EXPECT_EQ(b.marked('l')->getInnerGimmick(), nullptr) << "the last hit took it off the board";
}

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
    const Case cases[] = {
        {6, false, 0, 1},      {7, false, 0, 10002}, {8, false, 0, 10003}, {9, false, 0, 10001},
        {10, false, 0, 20000}, {11, false, 0, 20000}, {6, true, 0, 1},     {6, true, 1, 10002},
        {7, true, 1, 10002},   {8, true, 1, 10003},  {7, true, 2, 10003},  {8, true, 3, 10001},
        {9, true, 4, 20000},   {4, true, 5, 1},      {5, true, 5, 10002},  {8, true, 9, 20000},
    };
    std::vector<PomuCell*> ordered;
    for (PomuCell* c : b.cells())
        if (c->getPomu() != nullptr && c->getPomu()->getGimmickId() == 1)
            ordered.push_back(c);
    ASSERT_EQ(ordered.size(), 11u);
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
    g->add(b.at(-5, 6));
    ASSERT_EQ(g->size(), 7u);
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

    const auto& delays = g->getDeleteDelays();
    EXPECT_EQ(delays.at(tapped), 0);
    for (PomuCell* c : b.cells()) {
        if (c->getPomu() == nullptr || !g->contains(c) || c == tapped)
            continue;
        const bool far = c == b.marked('2');
        EXPECT_EQ(delays.at(c), far ? 6 : 3);
    }
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the group's completion"));
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(piecesOnBoard(), before - 5) << "the deleted pieces' nodes are gone";
    for (PomuCell* c : g->getCells())
        EXPECT_EQ(c->getPomu(), nullptr);
    // The rising delete sounds: step 0 for the tapped piece, 1 for ring one, 2 beyond; a step
    // sounds once, the others of its ring fall on the playing one.
    const std::vector<int> heard = sounds->effects();
    std::vector<int> rising;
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
    int points = 0;
    for (PomuCell* c : g->getCells())
        points += c->getPomu()->getPomuScore();
    int done = 0;
    g->setOnDeletedPomuCallback([&done] { ++done; });
    g->deletePomu(b.marked('t'), true, 10, false);
    et::stepFrames(1);
    PuzzleScoreAnime* anime = scores->getCurrentScoreAnime();
    ASSERT_NE(anime, nullptr);
    ASSERT_FALSE(anime->getChildren().empty()) << "the tapped piece's number pops up at once";
    ASSERT_TRUE(et::runUntil([&] { return done > 0 && anime->getArrivals() == 5; }, 400, "every number's arrival"));
    EXPECT_EQ(anime->getTotal(), points);
}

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

TEST_F(PomuGroupTest, TheGuideOfASpecialGroupPutsItsNoticeOnTheRunningHeader)
{
    BoardPicture& b = draw(SEVEN_IN_A_ROW, SEVEN_MARKS);
    PomuGroup* g = tapGroup(b.marked('t'));
    ASSERT_EQ(g->getDestinationSuperDrumId(), 10002);
    g->playPomuGuide();
    EXPECT_EQ(g->getNotice(), nullptr) << "no header, no notice";
    g->stopPomuGuide();

    engine::RefPtr<PuzzleHeaderUI> header = PuzzleHeaderUI::create();
    b.board()->getParent()->addChild(header.get());
    g->playPomuGuide();
    ASSERT_NE(g->getNotice(), nullptr);
    EXPECT_EQ(g->getNotice()->getParent(), header.get());
    g->stopPomuGuide();
    EXPECT_TRUE(header->getChildren().empty());
}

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
    EXPECT_EQ(piecesOnBoard(), 2) << "the special piece and the other kind";
    const std::vector<int> heard = sounds->effects();
    EXPECT_NE(std::find(heard.begin(), heard.end(), 20), heard.end()) << "the slide sound";
}

// Reports when the piece it is put on leaves the board.
class LeaveProbe : public engine::Node {
public:
    static LeaveProbe* create(std::function<void()> onLeave)
    {
        auto* probe = new LeaveProbe();
        probe->_onLeave = std::move(onLeave);
        probe->init();
        probe->autorelease();
        return probe;
    }
    void onExit() override
    {
        if (_onLeave)
            _onLeave();
        engine::Node::onExit();
    }

private:
    std::function<void()> _onLeave;
};

TEST_F(PomuGroupTest, TheOtherPiecesSlideToTheTappedCellBeforeTheyLeaveAndTheSpecialPieceComesLast)
{
    BoardPicture& b = draw(SEVEN_IN_A_ROW, SEVEN_MARKS);
    PomuCell* tapped = b.marked('t');
    const engine::Vec2 target = tapped->getIndex().getPosition();
    PomuGroup* g = tapGroup(tapped);
    ASSERT_EQ(g->getDestinationSuperDrumId(), 10002);
    Pomu* special = tapped->getPomu();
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
    EXPECT_EQ(delays.at(b.at(-1, 1)), 2);
    EXPECT_EQ(delays.at(b.at(0, 1)), 4);
    EXPECT_EQ(delays.at(b.at(-1, 2)), 6);
    EXPECT_EQ(delays.at(b.at(1, 1)), 8);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the rainbow's completion"));
    EXPECT_EQ(done, 1);
}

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
    const Case cases[] = {
        {'t', tapped, true, true},  {'t', tapped, false, false}, {'u', tapped, true, false},
        {'t', nullptr, true, false}, {'o', tapped, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PomuGroup::isDeletable(b.marked(c.piece)->getPomu(), c.tap, c.allow), c.expected)
            << c.piece << (c.tap == tapped ? " tapped" : " untapped") << " allow " << c.allow;
    EXPECT_FALSE(PomuGroup::isDeletable(nullptr, tapped, true));
}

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
        g->add(footprint.back());
        EXPECT_EQ(g->getCells(), (std::vector<PomuCell*>{anchor})) << "a covered cell is kept as the anchor";
        EXPECT_TRUE(g->contains(footprint.back()));
        std::vector<std::pair<int, int>> asked;
        g->scanCellChain(footprint.back(), [&asked](PomuCell* cell) {
            asked.emplace_back(cell->getIndex().x, cell->getIndex().y);
            return false;
        }, false);
        EXPECT_EQ(asked, c.ring) << c.gimmickId;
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
    for (const Case& c : {Case{'s', true}, Case{'p', false}, Case{'w', false}, Case{'f', false}})
        EXPECT_EQ(b.marked(c.mark)->getPomu()->getCurrentAnimeType() == PomuBase::SURPRISED, c.startled) << c.mark;
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the group's completion"));
}

} // namespace
