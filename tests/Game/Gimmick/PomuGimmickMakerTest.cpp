/*
 * Drives the makers, gimmicks that go up a level when hit and, once full, pop what they hold onto
 * other cells. A typical test draws a board, places a maker, hits it through deleteGimmick or a
 * tapped group, has the board build its list of changeable cells and then runs playPop. The list
 * must be built after drawing and before the pop, since a pop without one places nothing. Inner
 * pieces are looked up in the plain list and covers in the outer one. StageInfo, TutorialManager
 * and TutorialInfo are shared singletons, so what a test puts there must not outlive it.
 */
#include "Game/Gimmick/PomuGimmickMaker.h"

#include "Core/RapidJsonConfig.h"
#include "Core/TutorialManager.h"
#include "Data/StageInfo.h"
#include "Data/TutorialInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Master/StageSetMast.h"
#include "support/GimmickBoardTest.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace et = engine::testing;

namespace {

// The group t-u beside the maker on o, and six free cells around.
const char* const FIELD = R"(
  a   .

a   .   .

  .   .

.   .   .
)";
// The marks repeat the layout of FIELD cell for cell, so the two pictures must be changed
// together.
const char* const FIELD_MARKS = R"(
  t   b

u   c   d

  o   e

g   h   i
)";

class PomuGimmickMakerTest : public pomutest::GimmickBoardTest
{
  protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        // StageInfo is a singleton, so it is prepared anew on both sides of a test; some tests
        // below set their own lotted characters in it.
        StageInfo::getInstance()->initPrepareData(0);
        draw(FIELD, FIELD_MARKS);
    }
    void TearDown() override
    {
        // The tutorial test leaves a tutorial running, and it is ended here before the base
        // fixture goes.
        TutorialManager::getInstance()->skipTutorial(false);
        StageInfo::getInstance()->initPrepareData(0);
        GimmickBoardTest::TearDown();
    }
    // The cast is unchecked, so T has to fit the id. The default also serves drum makers, whose
    // class derives from the filling maker.
    template <class T = PomuGimmickFillingMaker> T* placeMaker(int id, char mark = 'o', int pomuId = 0)
    {
        auto* g = static_cast<T*>(PomuGimmick::createWithVariables(id, pomuId, 0));
        board->marked(mark)->addGimmick(g);
        g->resetPosition();
        return g;
    }
    /// A hit straight from the group deletion, run to its end.
    static void hit(PomuGimmick* maker)
    {
        int done = 0;
        // Forty frames have to cover the whole hit, because the completion writes to a local of
        // this function. The check wants exactly one call, so a lost or doubled completion fails.
        maker->deleteGimmick([&done] { ++done; }, 0);
        et::stepFrames(40);
        EXPECT_EQ(done, 1);
    }
    /// The pop of a full maker, run to its end; how often its completion came.
    static int pop(PomuGimmickFillingMaker* maker)
    {
        // The count is returned instead of checked, so that callers can name the maker's id in
        // their own failure message.
        int done = 0;
        maker->playPop([&done] { ++done; });
        et::stepFrames(200);
        return done;
    }
    /// Cells holding gimmick `id` (inner or outer).
    std::set<PomuCell*> cellsWith(int id) const
    {
        // A set lists a cell once even if both of its slots match, so its size counts cells and
        // not gimmicks.
        std::set<PomuCell*> out;
        for (PomuCell* c : board->board()->getCellList())
            for (const PomuGimmick* g : {c->getInnerGimmick(), c->getOuterGimmick()})
                if (g != nullptr && g->getGimmickId() == id)
                    out.insert(c);
        return out;
    }
};

TEST_F(PomuGimmickMakerTest, AMakerFilledDuringAMoveTakesNoMoreHitsAndPopsItsLoad)
{
    // One hit takes 5282 to 5283, the full level, and the pop takes it back to 5280.
    auto* maker = placeMaker(5282);
    EXPECT_TRUE(maker->isDeletable(nullptr));
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(maker->getGimmickId(), 5283);
    EXPECT_TRUE(maker->isPopReady());
    EXPECT_FALSE(maker->isDeletable(nullptr));
    EXPECT_FALSE(maker->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, nullptr));
    // The second tap belongs to a new move, so it is the full level that refuses the hit and not a
    // hit already taken in the same move.
    nextMove();
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(maker->getGimmickId(), 5283) << "a full maker is hit by nothing";

    board->board()->setGimmickChangeableCellList();
    EXPECT_EQ(pop(maker), 1);
    EXPECT_FALSE(maker->isPopReady());
    EXPECT_EQ(maker->getGimmickId(), 5280);
    EXPECT_EQ(maker->getCurrentAnimeType(), PomuBase::WAIT);
    EXPECT_EQ(cellsWith(1322).size(), 3u);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), maker) << "the maker stays";
}

TEST_F(PomuGimmickMakerTest, APopWithNoCellToTakePlacesNothingAndStillEnds)
{
    // No changeable list is built in this test, so each pop starts with nowhere to throw and must
    // still report its end.
    for (int id : {5282, 2203, 4202, 2503}) {
        draw(FIELD, FIELD_MARKS);
        auto* maker = placeMaker(id);
        hit(maker);
        // Popping makes sense only for a full maker, so the test stops here if one hit was not
        // enough.
        ASSERT_TRUE(maker->isPopReady()) << id;
        EXPECT_EQ(pop(maker), 1) << id;
        // The level falls back even though nothing was placed: 5282 ends on 5280, 2203 on 2201 and
        // 2503 on 2501, while 4202 ends on 4201.
        EXPECT_EQ(maker->getGimmickId(), id == 4202 ? 4201 : id - 2) << id;
        for (PomuCell* c : board->cells()) {
            if (c != board->marked('o')) {
                EXPECT_FALSE(c->hasGimmick()) << id;
            }
        }
    }
}

TEST_F(PomuGimmickMakerTest, MakersPoppingInOneMoveShareTheBoardsList)
{
    auto* first = placeMaker(5282, 'o');
    auto* second = placeMaker(4703, 'e');
    hit(first);
    hit(second);
    // The list is built once, after both hits. Rebuilding it between the pops would hide whether
    // the first pop takes its cells out of it.
    board->board()->setGimmickChangeableCellList();
    first->playPop(nullptr);
    // Both pops start before a frame is stepped, so they overlap. With makers on o and e, eight
    // marked cells remain for the six pieces.
    second->playPop(nullptr);
    et::stepFrames(200);
    const std::set<PomuCell*> caramels = cellsWith(1322);
    const std::set<PomuCell*> ices = cellsWith(1302);
    EXPECT_EQ(caramels.size(), 3u);
    EXPECT_EQ(ices.size(), 3u);
    for (PomuCell* c : caramels)
        EXPECT_EQ(ices.count(c), 0u) << "no cell is handed out twice";
}

TEST_F(PomuGimmickMakerTest, DuringATutorialTheSoftCreamMakerAimsAtItsFixedCells)
{
    rapidjson::Document master;
    master.Parse(
        R"({ "MastTutorial": [ {"tutorialId": 500, "type": 1, "trigger": 0, "stage": 0, "nextId": 0} ] })");
    // The tutorial needs a master row before startTutorial(500) can refer to it; the row is
    // cleared again at the end of the test.
    TutorialInfo::getInstance()->AddTutorialMastFromJson(master);
    PomuMatrix* matrix = board->board();
    // These coordinates are added to the board first, so that every fixed target exists when the
    // maker aims.
    const std::vector<PomuCellIndex> fixed = {{3, 0}, {0, 0}, {0, 3}, {8, 6}, {8, 8}};
    for (const PomuCellIndex& at : fixed)
        matrix->addCell(at.x, at.y);
    matrix->addCell(5, 5);
    // The links are built once all the cells have been added.
    matrix->constructCellLink();
    PomuCell* home = matrix->findMatrix(5, 5);
    auto* maker = static_cast<PomuGimmickFillingMaker*>(PomuGimmick::createWithGimmickId(5365));
    home->addGimmick(maker);
    hit(maker);
    TutorialManager::getInstance()->startTutorial(500);
    matrix->setGimmickChangeableCellList();
    // Comparing whole sets proves that all five fixed cells were taken and that no other cell was.
    EXPECT_EQ(pop(maker), 1);
    std::set<PomuCell*> expected;
    for (const PomuCellIndex& at : fixed)
        expected.insert(matrix->findMatrix(at.x, at.y));
    EXPECT_EQ(cellsWith(5360), expected);
    TutorialInfo::getInstance()->clearAllMaster();
}

TEST_F(PomuGimmickMakerTest, ADrumMakerThrowsTheDrumOfItsKind)
{
    struct Case
    {
        int id, drum;
    };
    // Each id is one hit below full: 4102 goes to 4103, throws drum 10002 and falls back to 4101.
    for (const Case& c : {Case{4102, 10002}, Case{4202, 10003}, Case{4302, 10001}}) {
        draw(FIELD, FIELD_MARKS);
        auto* maker = placeMaker<PomuGimmickDrumMaker>(c.id);
        hit(maker);
        EXPECT_EQ(maker->getGimmickId(), c.id + 1);
        board->board()->setGimmickChangeableCellList();
        EXPECT_EQ(pop(maker), 1) << c.id;
        // A drum sits in the cell as its pomu, not as an inner or outer gimmick, so cellsWith
        // would not find it.
        int drums = 0;
        for (PomuCell* cell : board->cells())
            if (cell->getPomu() != nullptr && cell->getPomu()->getGimmickId() == c.drum)
                ++drums;
        EXPECT_EQ(drums, 1) << c.id;
        EXPECT_EQ(maker->getGimmickId(), c.id - 1);
    }
}

TEST_F(PomuGimmickMakerTest, JellyMakersCoverCellsOfTheJellyList)
{
    struct Case
    {
        int id, jelly;
        size_t count;
    };
    for (const Case& c : {Case{2503, 301, 5}, Case{2513, 2901, 5}}) {
        draw(FIELD, FIELD_MARKS);
        auto* maker = placeMaker(c.id);
        hit(maker);
        // Jelly lies over a cell as its outer gimmick, hence the outer list here instead of the
        // plain one.
        board->board()->setOuterGimmickChangeableCellList();
        EXPECT_EQ(pop(maker), 1) << c.id;
        EXPECT_EQ(cellsWith(c.jelly).size(), c.count) << c.id;
        EXPECT_EQ(cellsWith(c.jelly).count(board->marked('o')), 0u) << "not over the maker";
    }
}

TEST_F(PomuGimmickMakerTest, AJellyPortraitMakerPlacesItsLotteryCharacterOrRandomOnes)
{
    StageInfo::getInstance()->setLottedPomuId({4, 5, 6});
    struct Case
    {
        int pomuId;
        std::set<int> kinds;
    };
    // The maker's pomuId picks from the lotted list by index from 0: 1 gives 5, and 7, beyond the
    // end, gives the last entry, 6. With 0 the maker has no fixed character, so any of the three
    // may appear.
    for (const Case& c : {Case{1, {5}}, Case{7, {6}}, Case{0, {4, 5, 6}}}) {
        draw(FIELD, FIELD_MARKS);
        auto* maker = placeMaker(5322, 'o', c.pomuId);
        hit(maker);
        EXPECT_EQ(maker->getPomuId(), c.pomuId) << "the character survives the level change";
        board->board()->setOuterGimmickChangeableCellList();
        EXPECT_EQ(pop(maker), 1);
        const std::set<PomuCell*> portraits = cellsWith(1201);
        EXPECT_EQ(portraits.size(), 3u);
        for (PomuCell* cell : portraits) {
            // These portraits are covers, so their character is read from the outer slot; the
            // portraits in the next test are inner gimmicks.
            const int kind = cell->getOuterGimmick()->getPomuId();
            EXPECT_EQ(c.kinds.count(kind), 1u) << c.pomuId << " placed " << kind;
        }
    }
}

TEST_F(PomuGimmickMakerTest, PortraitMakersDrawTheirCharactersFromTheStage)
{
    StageInfo::getInstance()->setLottedPomuId({7, 8});
    struct Case
    {
        int id, portrait;
    };
    for (const Case& c : {Case{5232, 601}, Case{5192, 2001}}) {
        draw(FIELD, FIELD_MARKS);
        auto* maker = placeMaker(c.id);
        hit(maker);
        board->board()->setGimmickChangeableCellList();
        EXPECT_EQ(pop(maker), 1);
        const std::set<PomuCell*> portraits = cellsWith(c.portrait);
        // Maker 5232 places three portraits and 5192 places five.
        EXPECT_EQ(portraits.size(), c.id == 5232 ? 3u : 5u) << c.id;
        for (PomuCell* cell : portraits) {
            const int kind = cell->getInnerGimmick()->getPomuId();
            EXPECT_TRUE(kind == 7 || kind == 8) << c.id << " placed " << kind;
        }
    }
}

TEST_F(PomuGimmickMakerTest, ADeletedDorayakiPortraitMakerBecomesAPortraitOfTheSameCharacter)
{
    StageInfo::getInstance()->setLottedPomuId({3, 9});
    auto* maker = static_cast<PomuGimmickDorayakiPortraitMaker*>(PomuGimmick::createWithGimmickId(4503));
    // The deletion takes the maker off the board, so this reference keeps the object alive until
    // the test ends.
    engine::RefPtr<PomuGimmick> keep = maker;
    StageSetMast row;
    // The index counts from 0, so 1 selects 9 from the list {3, 9}.
    row.pomuIndex = 1;
    maker->setUniqueStageInfo(&row);
    EXPECT_EQ(maker->getPomuId(), 9);
    EXPECT_EQ(maker->getGimmickId(), 4503);
    board->marked('c')->addGimmick(maker);
    PomuGimmick* seenAtCallback = nullptr;
    int done = 0;
    maker->deleteGimmick(
        [this, &done, &seenAtCallback] {
            // The cell is read inside the callback because a look after the 200 frames could not
            // tell whether the portrait came before or after the report.
            ++done;
            seenAtCallback = board->marked('c')->getInnerGimmick();
        },
        0);
    et::stepFrames(200);
    EXPECT_EQ(done, 1);
    ASSERT_NE(seenAtCallback, nullptr) << "the portrait is in place when the deletion reports";
    EXPECT_EQ(seenAtCallback->getGimmickId(), 4501);
    EXPECT_EQ(seenAtCallback->getPomuId(), 9);
    EXPECT_EQ(board->marked('c')->getOuterGimmick(), nullptr);
    ASSERT_EQ(fixture->missions.size(), 1u);
    // The mission is recorded under the maker's id, 4503, and not under that of the portrait left
    // behind.
    EXPECT_EQ(fixture->missions[0].gimmickId, 4503);
}

TEST_F(PomuGimmickMakerTest, MakersIdleForEverOnTheirCurrentLevel)
{
    for (int id : {891, 5300, 5281, 4503}) {
        engine::RefPtr<PomuGimmick> maker = PomuGimmick::createWithGimmickId(id);
        int loop = 1;
        char wait[32];
        // The id is padded to five digits, so 891 gives gi_00891_wait/wait.
        std::snprintf(wait, sizeof wait, "gi_%05d_wait/wait", id);
        EXPECT_EQ(maker->getAnmName(PomuBase::HEADER_STOP, loop), wait) << id;
        // getAnmName takes loop by reference. It sets it to 0 for the stop header and leaves the
        // caller's 1 alone for APPEAR, although both share one animation.
        EXPECT_EQ(loop, 0) << id;
        loop = 1;
        EXPECT_EQ(maker->getAnmName(PomuBase::APPEAR, loop), wait) << id;
        EXPECT_EQ(loop, 1) << id;
    }
}

} // namespace
