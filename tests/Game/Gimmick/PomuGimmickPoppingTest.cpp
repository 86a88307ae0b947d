/*
 * Puts cookies, balloons, a popping candy and bubble gum on a small drawn board and follows each
 * from its hit to the end of its effect. A test draws the board, places the gimmick, hits it by
 * tapping the group beside it or by calling deleteGimmick, and steps frames until the motion is
 * over. Cookies and balloons need a second call, playPop, which does the dropping and takes its
 * cells from the list that setGimmickChangeableCellList builds beforehand. Results are read from
 * the cells, the fixture's recorded missions and the residual counts in the game data.
 */
#include "Game/Gimmick/PomuGimmickPopping.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/RapidJsonConfig.h"
#include "Core/TutorialManager.h"
#include "Data/TutorialInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/GimmickBoardTest.h"

#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace et = engine::testing;

namespace {

// A four-cell gimmick on o (with l, r and f) below the group t-u; e and g are free cells beside it.
const char* const LARGE = R"(
  a

a   .

  .   .

.   .

  .
)";
// Letters sit at the same rows and columns as the cells of LARGE, so both pictures must be edited
// together. t and u fall on its two a pieces, the other letters on free cells.
const char* const LARGE_MARKS = R"(
  t

u   e

  o   g

l   r

  f
)";

class PomuGimmickPoppingTest : public pomutest::GimmickBoardTest
{
  protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        // Seeding for each test keeps its random draws independent of how many draws earlier tests
        // made.
        engine::setRandomSeed(3);
    }
    void TearDown() override
    {
        // The tutorial manager is a singleton, so a tutorial left playing or cells left protected
        // would carry over into the next test and change where gimmicks drop.
        TutorialManager::getInstance()->skipTutorial(false);
        TutorialManager::getInstance()->setProtectedCells({});
        GimmickBoardTest::TearDown();
    }
    static int residual(int id)
    {
        // Reads the count kept by the game data, not the fixture's event list, so a test can check
        // that both were updated.
        return GameManager::getInstance()->getGameData()->getMissionResidualCount(id, -1);
    }
    std::vector<int> gimmickMissions() const
    {
        // Id 1 marks the events of deleted pieces, which a tap on the group raises as well. Order
        // and duplicates are kept, so an event raised twice fails the comparison.
        std::vector<int> out;
        for (const auto& m : fixture->missions)
            if (m.gimmickId != 1)
                out.push_back(m.gimmickId);
        return out;
    }
    /// Inner gimmick ids by cell of every cell holding one.
    std::map<PomuCell*, int> inners() const
    {
        // A gimmick that covers several cells is listed once for each of them. Comparing the whole
        // map therefore also proves that no other cell holds an inner gimmick; outer ones are not
        // looked at.
        std::map<PomuCell*, int> out;
        for (PomuCell* c : board->cells())
            if (c->getInnerGimmick() != nullptr)
                out[c] = c->getInnerGimmick()->getGimmickId();
        return out;
    }
};

// --- chocolate chip cookie ---------------------------------------------------------------------------------

TEST_F(PomuGimmickPoppingTest, AHitCookieRipensAndAtThePopTurnsIntoAChocolateDroppingChipsAround)
{
    // o's cross neighbours: u (left back) holds a piece, l and r are free; t is its back, not a cross cell.
    draw(LARGE, LARGE_MARKS);
    fixture->setOpenMissions({5120});
    auto* cookie = place<PomuGimmickChocolateChipCookie>(5120);
    // The pop takes the cookie off its parent, and its state is read after that, so the test holds
    // a reference of its own.
    engine::RefPtr<PomuGimmick> keep = cookie;
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_TRUE(cookie->isRipe());
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), cookie);
    EXPECT_TRUE(gimmickMissions().empty());

    // Has to come before playPop: without this list the pop finds no cell to drop on, which is the
    // case the following cookie test sets up by leaving the call out.
    board->board()->setGimmickChangeableCellList();
    int done = 0;
    cookie->playPop([&done] { ++done; });
    et::stepFrames(200);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cookie->getParent(), nullptr);
    auto chocolateOn = [this](char mark) {
        const PomuGimmick* g = board->marked(mark)->getInnerGimmick();
        return g != nullptr && g->getGimmickId() == 401;
    };
    EXPECT_TRUE(chocolateOn('o'));
    // In the picture the cross neighbours are the four cells diagonal to o, while t and f stand
    // straight above and below it.
    for (char mark : {'l', 'r', 'u', 'e'})
        EXPECT_TRUE(chocolateOn(mark)) << mark;
    EXPECT_FALSE(chocolateOn('f')) << "the front is no cross neighbour";
    // A cookie is counted at its pop: the list was still empty after the hit that ripened it.
    EXPECT_EQ(gimmickMissions(), std::vector<int>({5120}));
    EXPECT_EQ(residual(5120), 99);
}

TEST_F(PomuGimmickPoppingTest, ARipeCookieWithNoCellToDropOnStillBecomesAChocolate)
{
    draw(LARGE, LARGE_MARKS);
    auto* cookie = place<PomuGimmickChocolateChipCookie>(5120);
    engine::RefPtr<PomuGimmick> keep = cookie;
    int hit = 0;
    // Hitting the cookie directly ripens it without a tap, so the pieces t and u are not deleted.
    cookie->deleteGimmick([&hit] { ++hit; }, 0);
    et::stepFrames(40);
    EXPECT_EQ(hit, 1);
    int done = 0;
    cookie->playPop([&done] { ++done; });
    et::stepFrames(200);
    EXPECT_EQ(done, 1);
    EXPECT_EQ((inners()), (std::map<PomuCell*, int>{{board->marked('o'), 401}}));
    int again = 0;
    auto* plain = place<PomuGimmickChocolateChipCookie>(5120, 'g');
    // No frame is stepped before the check, so the completion has to run inside the call itself.
    plain->playPop([&again] { ++again; });
    EXPECT_EQ(again, 1) << "an unripe cookie has nothing to pop";
}

// --- sweets balloon ----------------------------------------------------------------------------------------

TEST_F(PomuGimmickPoppingTest, ALargeBalloonShrinksThenDropsFourGimmicksOnFourCells)
{
    draw(LARGE, LARGE_MARKS);
    auto* balloon = place<PomuGimmickSweetsBalloon>(5202);
    engine::RefPtr<PomuGimmick> keep = balloon;
    EXPECT_FALSE(balloon->isFillableOnDeleted());
    EXPECT_EQ(tapGroup(), 1);
    // The same object steps down from 5202 to 5201 and gives up l, r and f. Losing a layer is no
    // deletion, hence the empty mission list below.
    EXPECT_EQ(balloon->getGimmickId(), 5201);
    EXPECT_EQ(balloon->getPopState(), PomuGimmickSweetsBalloon::SHRUNK);
    EXPECT_EQ(inners(), (std::map<PomuCell*, int>{{board->marked('o'), 5201}}))
        << "the other three cells are free";
    EXPECT_TRUE(balloon->isFillableOnDeleted());
    EXPECT_TRUE(gimmickMissions().empty());

    board->board()->setGimmickChangeableCellList();
    int done = 0;
    balloon->playPop([&done] { ++done; });
    et::stepFrames(120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), balloon) << "a shrunk balloon stays";
    // The ids and the cells are collected apart: the multiset would show an id dropped twice, and
    // four distinct cells show that no two drops share one.
    std::multiset<int> dropped;
    std::set<PomuCell*> cells;
    for (PomuCell* c : board->cells()) {
        // A drop may land in either layer of a cell, so both are searched; the balloon itself
        // still sits on o and is left out.
        for (const PomuGimmick* g : {c->getInnerGimmick(), c->getOuterGimmick()}) {
            if (g != nullptr && g != balloon) {
                dropped.insert(g->getGimmickId());
                cells.insert(c);
            }
        }
    }
    EXPECT_EQ(dropped, (std::multiset<int>{801, 1322, 3402, 5120}));
    EXPECT_EQ(cells.size(), 4u);
}

TEST_F(PomuGimmickPoppingTest, AHitSmallBalloonGoesAtItsPopEvenWithNothingToDropOn)
{
    draw(LARGE, LARGE_MARKS);
    fixture->setOpenMissions({5201});
    auto* balloon = place<PomuGimmickSweetsBalloon>(5201);
    engine::RefPtr<PomuGimmick> keep = balloon;
    EXPECT_EQ(tapGroup(), 1);
    // Unlike the cookie, a small balloon is counted at the hit, yet it keeps its cell until
    // playPop has run.
    EXPECT_EQ(balloon->getPopState(), PomuGimmickSweetsBalloon::HIT);
    EXPECT_EQ(residual(5201), 99) << "counted at the hit";
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), balloon) << "it waits for the pop step";
    int done = 0;
    balloon->playPop([&done] { ++done; });
    et::stepFrames(120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(balloon->getParent(), nullptr);
    EXPECT_TRUE(inners().empty()) << "no changeable cell, nothing dropped";
    EXPECT_EQ(gimmickMissions(), std::vector<int>({5201}));
}

TEST_F(PomuGimmickPoppingTest, DuringATutorialBalloonPopsSkipTheProtectedCells)
{
    rapidjson::Document master;
    master.Parse(
        R"({ "MastTutorial": [ {"tutorialId": 500, "type": 1, "trigger": 0, "stage": 0, "nextId": 0} ] })");
    TutorialInfo::getInstance()->AddTutorialMastFromJson(master);
    draw(LARGE, LARGE_MARKS);
    // Protects each cell but g, the balloon's own cell e included, so g is the one place left for
    // a drop.
    std::vector<std::pair<int, int>> protectedCells;
    for (PomuCell* c : board->cells())
        if (c != board->marked('g'))
            protectedCells.emplace_back(c->getIndex().x, c->getIndex().y);
    TutorialManager::getInstance()->setProtectedCells(protectedCells);
    TutorialManager::getInstance()->startTutorial(500);
    ASSERT_TRUE(TutorialManager::getInstance()->isPlaying());
    auto* balloon = place<PomuGimmickSweetsBalloon>(5201, 'e');
    // Built once the protected cells are set and the tutorial is playing, so both are in force for
    // the list and for the pop.
    board->board()->setGimmickChangeableCellList();
    balloon->deleteGimmick(nullptr, 0);
    et::stepFrames(3);
    int done = 0;
    balloon->playPop([&done] { ++done; });
    et::stepFrames(120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(inners(), (std::map<PomuCell*, int>{{board->marked('g'), 5120}})) << "only g was free to take";
    // TearDown resets the tutorial manager but not this master data, so the test removes its own
    // row.
    TutorialInfo::getInstance()->clearAllMaster();
}

// --- popping candy -----------------------------------------------------------------------------------------

TEST_F(PomuGimmickPoppingTest, APoppingCandySendsItsFirstPopToItsTargetAndTheOthersAway)
{
    drawBesideGroup();
    auto* candy = place<PomuGimmickPoppinCandy>(3101);
    engine::RefPtr<PomuGimmick> keep = candy;
    std::function<void()> arrived;
    // The action stores the completion it is given instead of calling it, which leaves the test to
    // decide when the target's deed ends.
    candy->addGimmickAction(board->marked('t'),
                            [&arrived](std::function<void()> fn) { arrived = std::move(fn); });
    int done = 0;
    candy->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(41 + 43);
    ASSERT_TRUE(arrived) << "the first pop reached its target";
    // By now 204 frames have passed in total, so it is the missing call that holds the candy back
    // and not a motion still running.
    et::stepFrames(120);
    EXPECT_EQ(done, 0) << "the candy waits for its target's deed";
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    arrived();
    EXPECT_EQ(done, 1);
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 3101);
}

// --- bubble gum --------------------------------------------------------------------------------------------

TEST_F(PomuGimmickPoppingTest, ALargeGumShrinksIntoItsCellAndASmallOneGoes)
{
    draw(LARGE, LARGE_MARKS);
    auto* gum = place<PomuGimmickBubbleGum>(3002);
    engine::RefPtr<PomuGimmick> keep = gum;
    // While large, the one gum object is the inner gimmick of four cells at once.
    for (char c : std::string("olrf"))
        ASSERT_EQ(board->marked(c)->getInnerGimmick(), gum) << c;
    EXPECT_FALSE(gum->isFillableOnDeleted());
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(gum->getGimmickId(), 3001);
    EXPECT_EQ(inners(), (std::map<PomuCell*, int>{{board->marked('o'), 3001}}));
    EXPECT_FLOAT_EQ(gum->getMainPlayer()->getPositionY(), board->marked('o')->getIndex().getPosition().y);
    nextMove();
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_TRUE(inners().empty());
    // Starts at 1 so that the 0 expected below can only have been written by getAnmName.
    int loop = 1;
    EXPECT_EQ(PomuGimmick::createWithGimmickId(3002)->getAnmName(PomuBase::WAIT, loop), "gi_03002_wait/wait");
    EXPECT_EQ(loop, 0);
}

} // namespace
