/*
 * Drives two shell families, ids 5330 to 5339 and 5290 to 5299, through their hits and checks what
 * comes out at the end. The board tests put a shell on the cell marked 'o', hit it by tapping the
 * group beside it or by calling deleteGimmick directly, and step frames so the motions can finish.
 * They then compare the shell's id, the cell's content and the missions the fixture recorded.
 * Missions 5339 and 5299 are opened during set-up, after the board is drawn. The remaining tests
 * create shells without a cell to check part visibility and the neighbour rule.
 */
#include "Game/Gimmick/PomuGimmickShell.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/GimmickBoardTest.h"
#include "support/GimmickData.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

class PomuGimmickShellTest : public pomutest::GimmickBoardTest
{
  protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        drawBesideGroup();
        fixture->setOpenMissions({5339, 5299});
    }
    // The cast is unchecked, so T must be the class the factory makes for this id.
    template <class T> T* placeWith(int id, int pomuId, int value)
    {
        auto* g = static_cast<T*>(PomuGimmick::createWithVariables(id, pomuId, value));
        board->marked('o')->addGimmick(g);
        return g;
    }
    // Returns how often the completion callback ran, so 1 means the hit finished exactly once
    // within 80 frames. The callback refers to a local, so it has to run before this returns.
    static int hit(PomuGimmick* g)
    {
        int done = 0;
        g->deleteGimmick([&done] { ++done; }, 0);
        et::stepFrames(80);
        return done;
    }
    static int residual(int id)
    {
        return GameManager::getInstance()->getGameData()->getMissionResidualCount(id, -1);
    }
    // Entries with gimmickId 1 are dropped, so the tests compare the remaining ids in the order
    // they were recorded.
    std::vector<int> gimmickMissions() const
    {
        std::vector<int> out;
        for (const auto& m : fixture->missions)
            if (m.gimmickId != 1)
                out.push_back(m.gimmickId);
        return out;
    }
};

TEST_F(PomuGimmickShellTest, AnEggCountsDownTenHitsAndHatchesItsPlainContent)
{
    auto* egg = placeWith<PomuGimmickChocoTamago>(5339, 0, 0);
    engine::RefPtr<PomuGimmick> keep = egg;
    EXPECT_FALSE(egg->isAtari());
    EXPECT_EQ(egg->getHatchId(), 201);
    EXPECT_EQ(tapGroup(), 1) << "a group beside it takes one number";
    EXPECT_EQ(egg->getGimmickId(), 5338);
    // The tap was the first hit. These eight take the egg from 5338 down to 5330, and the one
    // after the loop is the tenth, which hatches it.
    for (int id = 5337; id >= 5330; --id) {
        EXPECT_EQ(hit(egg), 1);
        EXPECT_EQ(egg->getGimmickId(), id);
    }
    EXPECT_TRUE(gimmickMissions().empty()) << "nothing counts before it hatches";
    EXPECT_EQ(hit(egg), 1);
    EXPECT_EQ(egg->getGimmickId(), 201);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), egg) << "the content takes the egg's place";
    // The mission carries the family's top id 5339, although the egg stood at 5330 just before
    // this hit.
    EXPECT_EQ(gimmickMissions(), std::vector<int>({5339}));
    EXPECT_EQ(residual(5339), 99);
    EXPECT_EQ(egg->getAnimeName(PomuBase::DELETE).rfind("gi_00201_del/", 0), 0u);
}

TEST_F(PomuGimmickShellTest, APrizeEggHatchesAPomulingPieceThatCountsAsMoved)
{
    // The board puts the hatched piece on the egg's cell.
    EventManager boardEvents;
    // The event carries a position, so the listener looks the cell up itself. The getPomu() checks
    // below read the piece added here.
    boardEvents.addMatrixAddPomuEventListener([this](int id, int pomuId, int x, int y) {
        board->board()->findMatrix(x, y)->addPomu(nullptr, nullptr, nullptr, id, pomuId);
    });
    // At 5330 one hit is enough to hatch. Value 21 makes it a prize egg, and character 4 must
    // reach the new piece.
    auto* egg = placeWith<PomuGimmickChocoTamago>(5330, 4, 21);
    engine::RefPtr<PomuGimmick> keep = egg;
    EXPECT_TRUE(egg->isAtari());
    EXPECT_EQ(hit(egg), 1);
    PomuCell* cell = board->marked('o');
    EXPECT_EQ(cell->getInnerGimmick(), nullptr);
    ASSERT_EQ(fixture->addedPomus.size(), 1u);
    EXPECT_EQ(fixture->addedPomus[0].superPomuId, 21);
    EXPECT_EQ(fixture->addedPomus[0].pomuId, 4);
    ASSERT_NE(cell->getPomu(), nullptr);
    EXPECT_EQ(cell->getPomu()->getGimmickId(), 21);
    EXPECT_TRUE(cell->getPomu()->getFillMovedFlg());
    EXPECT_EQ(gimmickMissions(), std::vector<int>({5339}));
    EXPECT_EQ(residual(5339), 99);
}

TEST_F(PomuGimmickShellTest, AnUnexpectedContentIsReportedOnceAndKept)
{
    EventManager listener;
    int reports = 0;
    listener.addListener("event_DebugChocoTamagoHitError", [&reports](engine::EventCustom*) { ++reports; });
    // These contents are accepted without a report, whereas 401 below is reported on creation,
    // before any hit.
    for (int value : {0, 11, 21})
        (void)PomuGimmick::createWithVariables(5339, 0, value);
    EXPECT_EQ(reports, 0);
    auto* egg = placeWith<PomuGimmickChocoTamago>(5330, 0, 401);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(hit(egg), 1);
    EXPECT_EQ(egg->getGimmickId(), 401);
    EXPECT_EQ(reports, 1);
}

TEST_F(PomuGimmickShellTest, TheShellShowsPrizeOrBlankFromTheCrackOn)
{
    pomutest::GimmickData data;
    // The wait and delete animations get the same parts, so a difference in visibility comes from
    // the egg and not from the data.
    const std::vector<pomutest::GimmickData::Part> parts = {
        {"ch_0000_r"}, {"gi_05330_dummy_atari_1"}, {"hazure"}, {"gi_05330_dummy_hazure_1"}, {"gi_num_bace"}};
    for (int id : {5336, 5335, 5334}) {
        char key[16], wait[24], del[24];
        std::snprintf(key, sizeof key, "gi_%05d", id);
        std::snprintf(wait, sizeof wait, "gi_%05d_wait", id);
        std::snprintf(del, sizeof del, "gi_%05d_del", id);
        ASSERT_TRUE(data.add(key, {{wait, parts, {{"wait"}}}, {del, parts, {{"del_1"}}}})) << data.error();
    }
    struct Case
    {
        int id, value;
        PomuBase::EAnimeType type;
        bool prize, blank;
    };
    // The result stays hidden while 5335 idles, appears in its delete motion, and is already
    // visible when 5334 idles. Value 21 shows the prize parts and value 0 the blank ones.
    const Case cases[] = {
        {5336, 21, PomuBase::STOP, false, false},  {5335, 21, PomuBase::STOP, false, false},
        {5335, 21, PomuBase::DELETE, true, false}, {5335, 0, PomuBase::DELETE, false, true},
        {5334, 21, PomuBase::STOP, true, false},   {5334, 0, PomuBase::STOP, false, true},
    };
    for (const Case& c : cases) {
        engine::RefPtr<PomuGimmick> egg = PomuGimmick::createWithVariables(c.id, 0, c.value);
        egg->playAnime(c.type, 1);
        AnimationPlayer* main = egg->getMainPlayer();
        // The lookup itself is checked, so a missing part fails the test and is not mistaken for a
        // hidden one.
        auto visible = [main](const char* part) {
            ss::PartState state;
            EXPECT_TRUE(main->getPartState(state, part)) << part;
            return state.visible;
        };
        EXPECT_EQ(visible("ch_0000_r"), c.prize) << c.id << "/" << c.value << " type " << c.type;
        EXPECT_EQ(visible("gi_05330_dummy_atari_1"), c.prize) << c.id;
        EXPECT_EQ(visible("hazure"), c.blank) << c.id << "/" << c.value << " type " << c.type;
        EXPECT_EQ(visible("gi_05330_dummy_hazure_1"), c.blank) << c.id;
        EXPECT_TRUE(visible("gi_num_bace"));
    }
}

TEST_F(PomuGimmickShellTest, AMonakaLosesALayerPerHitAndLeavesACandyApple)
{
    // A layer is worth three ids: 5296, 5293, 5290, and then the content 701.
    auto* monaka = placeWith<PomuGimmickMonakaCandyApple>(5296, 0, 0);
    engine::RefPtr<PomuGimmick> keep = monaka;
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(monaka->getGimmickId(), 5293);
    EXPECT_EQ(hit(monaka), 1);
    EXPECT_EQ(monaka->getGimmickId(), 5290);
    EXPECT_TRUE(gimmickMissions().empty());
    EXPECT_EQ(hit(monaka), 1);
    EXPECT_EQ(monaka->getGimmickId(), 701);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), monaka);
    EXPECT_EQ(gimmickMissions(), std::vector<int>({5299}));
    EXPECT_EQ(residual(5299), 99);
}

TEST_F(PomuGimmickShellTest, TheDeleteAllFlagBreaksAThreeLayerShellInTwoHits)
{
    auto* monaka = placeWith<PomuGimmickMonakaCandyApple>(5297, 0, 0);
    engine::RefPtr<PomuGimmick> keep = monaka;
    // With the flag the first hit takes two layers, from 5297 straight to 5291. The second leaves
    // 702, one above the 701 that 5290 leaves.
    monaka->setIsDeleteAllDecoFlg(true);
    EXPECT_EQ(hit(monaka), 1);
    EXPECT_EQ(monaka->getGimmickId(), 5291);
    EXPECT_EQ(hit(monaka), 1);
    EXPECT_EQ(monaka->getGimmickId(), 702);
    EXPECT_EQ(gimmickMissions(), std::vector<int>({5299}));
    EXPECT_EQ(residual(5299), 99);
}

TEST_F(PomuGimmickShellTest, ShellsAreHitByEveryNeighbourWhateverTheCharacter)
{
    for (int id : {5330, 5339, 5290, 5298}) {
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(id);
        EXPECT_TRUE(g->isDeletableOnNeighborPomuDeletedNormal(3, nullptr, nullptr)) << id;
    }
}

} // namespace
