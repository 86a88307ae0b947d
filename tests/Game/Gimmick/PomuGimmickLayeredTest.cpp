/*
 * Checks sweets made of layers: a hit normally takes one layer, and the last one removes the
 * sweet. A direct hit goes through the helper hit, which deletes, steps the frames and returns how
 * often the completion callback came; a neighbour's hit is either asked about with
 * isDeletableOnNeighborPomuDeletedNormal or played out with tapGroup. In the peeling tests the
 * layers show as an id that falls by one per hit, while the mission count moves once, when the
 * sweet is gone.
 */
#include "Game/Gimmick/PomuGimmickLayered.h"

#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace et = engine::testing;
using pomutest::BoardPicture;
using pomutest::GimmickFixture;

namespace {

// A four-cell footprint from its anchor o: l left front, r right front, f front.
const char* const FOOTPRINT = R"(
    a

  a   a

    a
)";
const char* const FOOTPRINT_MARKS = R"(
    o

  l   r

    f
)";

class PomuGimmickLayeredTest : public pomutest::GimmickBoardTest {
protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        draw(FOOTPRINT, FOOTPRINT_MARKS);
    }
    int hit(PomuGimmick* g)
    {
        int done = 0;
        g->deleteGimmick([&done] { ++done; }, 2);
        et::stepFrames(80);
        return done;
    }
};

TEST_F(PomuGimmickLayeredTest, EachHitPeelsOneLayerUntilTheLastRemovesIt)
{
    struct Case {
        int top, bottom;
    };
    const Case cases[] = {{305, 301}, {365, 361}, {375, 371}, {2905, 2901}, {3603, 3601}, {3313, 3311}, {203, 201}};
    for (const Case& c : cases) {
        // Counts and missions build up in the fixture across passes; without the reset the lists
        // checked below would hold the earlier sweets as well.
        fixture->missions.clear();
        fixture->resetCounts();
        PomuGimmick* g = place(c.top);
        engine::RefPtr<PomuGimmick> keep = g;
        // Sweets live in either slot, so the slot is noted before the first hit and the same one
        // is checked after each.
        const bool outer = g->isOuter();
        // For 305 the loop makes four hits, giving 304, 303, 302 and 301; the fifth hit after it
        // removes the sweet, and the count falls for 301 and not for 305.
        for (int id = c.top - 1; id >= c.bottom; --id) {
            EXPECT_EQ(hit(g), 1) << c.top;
            EXPECT_EQ(g->getGimmickId(), id);
            EXPECT_EQ(outer ? board->marked('o')->getOuterGimmick() : board->marked('o')->getInnerGimmick(), g);
        }
        EXPECT_TRUE(fixture->missions.empty()) << c.top;
        EXPECT_EQ(hit(g), 1) << c.top;
        EXPECT_EQ(g->getParent(), nullptr) << c.top;
        EXPECT_EQ(board->marked('o')->getOuterGimmick(), nullptr);
        EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
        EXPECT_EQ(fixture->decremented(), std::vector<int>({c.bottom})) << c.top;
    }
}

TEST_F(PomuGimmickLayeredTest, TheDeleteAllFlagTakesEveryLayerAtOnce)
{
    for (int top : {305, 3603, 2904}) {
        fixture->resetCounts();
        PomuGimmick* g = place(top);
        engine::RefPtr<PomuGimmick> keep = g;
        g->setIsDeleteAllDecoFlg(true);
        EXPECT_EQ(hit(g), 1) << top;
        EXPECT_EQ(g->getParent(), nullptr) << top;
        // All layers go in one hit and count as one: 305 lowers a count once, not five times.
        EXPECT_EQ(fixture->decremented().size(), 1u) << top;
    }
}

TEST_F(PomuGimmickLayeredTest, WhoHitsALayeredSweetFromNextDoor)
{
    struct Case {
        int id;
        bool hit;
    };
    const Case cases[] = {{305, false}, {2901, false}, {3602, true}, {3312, true}, {801, true},  {5302, true},
                          {5352, false}, {5313, false}, {3901, true}, {5360, true}, {5362, true}};
    for (const Case& c : cases) {
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(c.id);
        EXPECT_EQ(g->isDeletableOnNeighborPomuDeletedNormal(1, board->marked('l'), board->marked('o')), c.hit) << c.id;
    }
}

TEST_F(PomuGimmickLayeredTest, ADoughnutIsHitByItsOwnPiecesKind)
{
    // The anchor holds a piece of kind 1 (a).
    for (int id : {504, 501, 5001}) {
        PomuGimmick* g = place(id);
        EXPECT_TRUE(g->isDeletableOnNeighborPomuDeletedNormal(1, board->marked('l'), board->marked('o'))) << id;
        // The same sweet and cells are refused for kind 2, as the piece on o is of kind 1: the
        // kind under the doughnut decides.
        EXPECT_FALSE(g->isDeletableOnNeighborPomuDeletedNormal(2, board->marked('l'), board->marked('o'))) << id;
        board->marked('o')->setOuterGimmick(nullptr);
        g->removeFromParent();
    }
    // With its piece gone there is nothing for kind 1 to match, so an empty doughnut is not hit.
    board->marked('o')->setPomu(nullptr);
    PomuGimmick* bare = place(502);
    EXPECT_FALSE(bare->isDeletableOnNeighborPomuDeletedNormal(1, board->marked('l'), board->marked('o')));
}

TEST_F(PomuGimmickLayeredTest, ABaumkuchenShrinksAndFreesOneCellPerHit)
{
    // The cake takes all four cells as its footprint, so the pieces of the drawing are cleared
    // before it is placed.
    for (char c : std::string("lrf"))
        board->marked(c)->setPomu(nullptr);
    board->marked('o')->setPomu(nullptr);
    PomuGimmick* cake = place(5313);
    engine::RefPtr<PomuGimmick> keep = cake;
    for (char c : std::string("olrf"))
        ASSERT_EQ(board->marked(c)->getInnerGimmick(), cake) << c;
    struct Step {
        int id;
        char freed;
    };
    // Cells are freed in a fixed order, f, then l, then r, and the anchor o is kept to the end.
    // The drawing order must agree with a fresh calculation at each size.
    for (const Step& s : {Step{5312, 'f'}, Step{5311, 'l'}, Step{5310, 'r'}}) {
        EXPECT_EQ(hit(cake), 1) << s.id;
        EXPECT_EQ(cake->getGimmickId(), s.id);
        EXPECT_EQ(board->marked(s.freed)->getInnerGimmick(), nullptr) << s.id;
        EXPECT_EQ(board->marked('o')->getInnerGimmick(), cake) << s.id;
        EXPECT_EQ(cake->getLocalZOrder(), cake->calcLocalZOrder(9990)) << s.id;
    }
    EXPECT_TRUE(fixture->missions.empty());
    EXPECT_EQ(hit(cake), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    // The cake counts under its largest id, 5313, though it was 5310 at the last hit; the sweets
    // in the peeling test count under their lowest.
    EXPECT_EQ(fixture->decremented(), std::vector<int>({5313}));
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 5313);
}

TEST_F(PomuGimmickLayeredTest, CookiesCountByLayerAndLeaveIntoTheirCan)
{
    struct Case {
        int id, count;
    };
    // A higher id means fewer cookies: the count is 5355 minus the id, so 5352 holds 3.
    for (const Case& c : {Case{5351, 4}, Case{5352, 3}, Case{5353, 2}, Case{5354, 1}}) {
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(c.id);
        EXPECT_EQ(static_cast<PomuGimmickCookie*>(g.get())->getCookieCount(), c.count) << c.id;
    }
    auto* cookie = static_cast<PomuGimmickCookie*>(place(5352));
    engine::RefPtr<PomuGimmick> keep = cookie;
    int done = 0;
    cookie->fillCanAnimation([&done] { ++done; });
    EXPECT_EQ(cookie->getCurrentAnimeName(), "gi_05352_in/in_1");
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cookie->getParent(), nullptr);
    EXPECT_EQ(cookie->getFgPlayer(), nullptr);
}

TEST_F(PomuGimmickLayeredTest, ASugarCubeDissolvesOffItsCell)
{
    auto* cube = static_cast<PomuGimmickSugarCube*>(place(3312));
    engine::RefPtr<PomuGimmick> keep = cube;
    int done = 0;
    // 3312 has a layer left below it, 3311, yet dissolving clears the cell in one go instead of
    // peeling.
    cube->dissolveAnimation([&done] { ++done; });
    EXPECT_EQ(cube->getCurrentAnimeName(), "gi_03312_del/del_3");
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(cube->getParent(), nullptr);
}

TEST_F(PomuGimmickLayeredTest, SoftCreamCountsAsItsFirstKind)
{
    struct Case {
        int id, counted;
    };
    for (const Case& c : {Case{5361, 5360}, Case{5360, 5360}, Case{5362, 5362}}) {
        fixture->missions.clear();
        fixture->resetCounts();
        PomuGimmick* g = place(c.id);
        engine::RefPtr<PomuGimmick> keep = g;
        EXPECT_TRUE(g->isMissionOngoing()) << c.id;
        int loop = 1;
        EXPECT_EQ(g->getAnmName(PomuGimmick::ANIME_RETURN, loop), "gi_0" + std::to_string(c.id) + "_melt/melt_1");
        EXPECT_EQ(hit(g), 1);
        EXPECT_EQ(fixture->decremented(), std::vector<int>({c.counted})) << c.id;
        ASSERT_EQ(fixture->missions.size(), 1u);
        EXPECT_EQ(fixture->missions[0].gimmickId, c.counted);
    }
}

TEST_F(PomuGimmickLayeredTest, AGroupTappedBesideALayeredSweetHitsItByItsKindsRule)
{
    // The group t-u is of kind a; o holds the sweet, over a piece of kind a or b where drawn.
    struct Case {
        int id;
        char onO;
        int after;          // the sweet's id after the tap, 0 when it left the board
        bool pieceReleased; // a piece under it stays on o, free
    };
    // A doughnut needs the kind of the tapped group under it, so 504 falls to 503 over a and stays
    // over b. With 5001 or 3601 over a, the last layer goes and the piece below is left behind,
    // free. Sweets that ignore neighbours, such as 5351 and 302, keep their id.
    const Case cases[] = {
        {504, 'a', 503, false}, {504, 'b', 504, false}, {5001, 'a', 0, true}, {5001, 'b', 5001, false},
        {3602, 'a', 3601, false}, {3601, 'a', 0, true}, {3313, '.', 3312, false}, {801, '.', 0, false},
        {5301, '.', 0, false}, {3901, '.', 0, false}, {5360, '.', 0, false}, {5362, '.', 0, false},
        {5351, '.', 5351, false}, {302, 'b', 302, false},
    };
    for (const Case& c : cases) {
        drawBesideGroup(c.onO);
        PomuCell* o = board->marked('o');
        // The piece is noted before the tap so that the pointer can show the very same one is
        // still on o. The RefPtr below keeps a removed sweet alive for the later isOuter call.
        Pomu* piece = o->getPomu();
        engine::RefPtr<PomuGimmick> g = place(c.id);
        EXPECT_EQ(tapGroup(), 1) << c.id << c.onO;
        PomuGimmick* left = g->isOuter() ? o->getOuterGimmick() : o->getInnerGimmick();
        EXPECT_EQ(left != nullptr ? left->getGimmickId() : 0, c.after) << c.id << c.onO;
        if (c.pieceReleased) {
            EXPECT_EQ(o->getPomu(), piece) << c.id;
            EXPECT_TRUE(piece->isDeletable(nullptr)) << c.id << ": no cover holds it any more";
        }
    }
}

TEST_F(PomuGimmickLayeredTest, ASoftCreamClearedBesideAGroupCountsForItsFirstKind)
{
    drawBesideGroup();
    engine::RefPtr<PomuGimmick> g = place(5361);
    // The count reaches 5360 through a neighbour's tap too, not just through the direct hit above.
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(fixture->decremented(), std::vector<int>({5360}));
}

} // namespace
