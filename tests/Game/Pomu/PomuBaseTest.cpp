/*
 * Exercises board pieces, gimmicks and bosses headlessly, by stepping engine frames and checking
 * what a piece reports, shows, plays and calls back. Standalone pieces are enough for ids, scores
 * and stored callbacks. Tests of movement or cells draw a board from a text picture, look up
 * pieces by cell index and step frames until a counter captured by reference shows the completion.
 * Many then step on for a while, so that a second completion would also be seen. Tests that need
 * real animations, cells or touches use a derived fixture that first loads small animation
 * projects. The turn direction, player data and rules live in the GameManager singleton, so the
 * fixture clears it after each test.
 */
#include "Core/EventManager.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/RapidJsonConfig.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "Data/PomuInfo.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/PomuNotice.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "support/BoardPicture.h"
#include "support/PartTouch.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

// Gives each test a freshly reset engine, a sound log and, on request, a board. Without loaded
// animation data, pieces here still have to finish their motions, which is why most of these tests
// wait on completions and positions and leave what is drawn to the derived fixture.
class PomuBaseTest : public ::testing::Test {
protected:
    // The fixed seed makes random choices repeat from run to run, so a failure that depends on one
    // can be reproduced.
    void SetUp() override
    {
        et::resetEngine();
        sounds = std::make_unique<pomutest::SoundLog>();
        engine::setRandomSeed(5);
    }
    // The board and the sound log go first, so that their destructors run while the engine they
    // were built on is still set up. Deleting the GameManager last drops the turn direction,
    // player data, tap limit and mission rules a test has set; otherwise they would carry over
    // into the next test.
    void TearDown() override
    {
        board.reset();
        sounds.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    // The new board is built before the assignment destroys the previous one, so for a moment both
    // exist. The returned reference, and pieces or cells taken from it, hold until the next call
    // or until TearDown.
    BoardPicture& draw(const std::string& picture)
    {
        board = std::make_unique<BoardPicture>(picture);
        return *board;
    }
    // Null until draw() is called. The raw cell and piece pointers in the tests are borrowed from
    // this board.
    std::unique_ptr<BoardPicture> board;
    std::unique_ptr<pomutest::SoundLog> sounds;
};

// One piece can carry a character id, a gimmick id or a boss id, and setting one decides what the
// others read as. Item gimmick 40002 leaves character 7 in place, gimmick 10001 makes the
// character read 0, and a boss id turns the gimmick id into 99999.
TEST_F(PomuBaseTest, IdentityKeepsBossAndCharacterIdsApart)
{
    engine::RefPtr<Pomu> p = Pomu::createWithVariables(1, 7);
    EXPECT_EQ(p->getPomuId(), 7);
    EXPECT_EQ(p->getBossId(), 0);
    p->setItemGimmickId(40002);
    EXPECT_EQ(p->getPomuId(), 7);
    p->setGimmickId(10001);
    EXPECT_EQ(p->getPomuId(), 0);
    p->setBossId(4);
    EXPECT_EQ(p->getGimmickId(), 99999);
    EXPECT_EQ(p->getPomuId(), 0);
    EXPECT_EQ(p->getBossId(), 4);
    engine::RefPtr<PomuBoss> boss = PomuBoss::createWithBossId(3);
    EXPECT_EQ(boss->getBossId(), 3);
    EXPECT_EQ(boss->getPomuId(), 0);
}

// The rows sit at the edges of the id sets: 30004 is no super piece but 30005 is, and 5219 is
// outside although 5218 and 5221 are inside. When an id is added to a set, add its nearest
// outsider here too.
TEST_F(PomuBaseTest, KindTestsMatchTheirIdSets)
{
    // One id with the expected answer of each kind test. The last two differ on purpose: 4805
    // belongs to the wider dango set but not to the narrower one, while 4806 belongs to both.
    struct Case {
        int id;
        bool superPomu, kaminari, inhale, dango, dangoAll;
    };
    const Case cases[] = {
        {30004, false, false, false, false, false}, {30005, true, false, false, false, false},
        {20000, true, false, false, false, false},  {5219, false, false, false, false, false},
        {5218, false, true, false, false, false},   {5221, false, true, false, false, false},
        {112, false, false, false, false, false},   {111, false, false, true, false, false},
        {161, false, false, false, false, false},   {4901, false, false, true, false, false},
        {4805, false, false, false, false, true},   {4806, false, false, false, true, true},
        {-1, false, false, false, false, false},
    };
    // Streaming the id into each check names the failing row, since the line number alone is
    // shared by all rows.
    for (const Case& c : cases) {
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(c.id);
        EXPECT_EQ(g->isSuperPomu(), c.superPomu) << c.id;
        EXPECT_EQ(g->isKaminariOkoshi(), c.kaminari) << c.id;
        EXPECT_EQ(g->isInhaleType(), c.inhale) << c.id;
        EXPECT_EQ(g->isDango(), c.dango) << c.id;
        EXPECT_EQ(g->isDangoAll(), c.dangoAll) << c.id;
    }
}

TEST_F(PomuBaseTest, CallbacksRunOnceAndMayStoreAgain)
{
    engine::RefPtr<Pomu> p = Pomu::createWithVariables(1, 1);
    int runs = 0;
    // The outer callback stores another one under the same id while it is itself running. That
    // works only if the running callback has been taken out of its slot before the call; clearing
    // the slot afterwards would lose the new one. Capturing p by reference also keeps the piece
    // from holding a counted pointer to itself.
    p->storeCallback(
        [&] {
            ++runs;
            p->storeCallback([&runs] { runs += 10; }, PomuBase::FID_ON_MOVE);
        },
        PomuBase::FID_ON_MOVE);
    EXPECT_TRUE(p->isCallbackPending());
    p->doCallback(PomuBase::FID_ON_MOVE);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(p->hasCallback(PomuBase::FID_ON_MOVE)) << "the one stored inside is kept";
    // The second call runs the inner callback, taking runs from 1 to 11. The third finds nothing
    // stored and must change nothing; a callback left in its slot would give 21.
    p->doCallback(PomuBase::FID_ON_MOVE);
    p->doCallback(PomuBase::FID_ON_MOVE);
    EXPECT_EQ(runs, 11);

    int waited = 0;
    // A wait of 3 means that the third doWaitCallback() runs the callback: the first two only
    // count down. Afterwards nothing is pending, which matters because pending callbacks hold back
    // the idle animation.
    EXPECT_TRUE(p->storeWaitCallback([&waited] { ++waited; }, 3));
    p->doWaitCallback();
    p->doWaitCallback();
    EXPECT_EQ(waited, 0);
    p->doWaitCallback();
    EXPECT_EQ(waited, 1);
    EXPECT_FALSE(p->isCallbackPending());
}

// A fresh piece becomes a target with a single mark. Once the maximum is 3, a single mark no
// longer does it, as the end of the test shows.
TEST_F(PomuBaseTest, TargetMarksStopAtTheMaximum)
{
    engine::RefPtr<Pomu> p = Pomu::createWithVariables(1, 1);
    EXPECT_FALSE(p->isDeleteTarget());
    p->setDeleteTarget();
    EXPECT_TRUE(p->isDeleteTarget());
    p->setTargetMax(3);
    p->setDeleteTarget();
    p->setDeleteTarget();
    // This is the fourth mark in all, counting the one made before the maximum was raised. A
    // surplus mark must leave the piece a target, so the comparison cannot depend on the count
    // running past the maximum.
    p->setDeleteTarget();
    EXPECT_TRUE(p->isDeleteTarget());
    // The reset clears the marks but keeps the maximum of 3, which is why the one mark that
    // follows is not enough.
    p->resetTargetedCount();
    p->setDeleteTarget();
    EXPECT_FALSE(p->isDeleteTarget());
}

TEST_F(PomuBaseTest, OnlyCharacterPiecesScore)
{
    // Scored before any player data is set, so the lookup has to cope with a missing player and
    // fall back to 50.
    engine::RefPtr<Pomu> before = Pomu::createWithVariables(1, 3);
    EXPECT_EQ(before->getPomuScore(), 50) << "no player data yet: the score of a character I do not own";

    rapidjson::Document master;
    master.Parse(R"({"MastPomu":[{"pomuId":3,"baseScore":200,"growthScore":50},
                                 {"pomuId":9,"baseScore":100,"growthScore":10}]})");
    PomuInfo::getInstance()->AddPomuMastFromJson(master);
    // The player data set up below keeps a bare pointer to this local, so it must stay alive for
    // as long as scores are computed from it.
    PomuSkillGrowthMast scoreUp;
    scoreUp.effectVal = 1.5f;
    auto me = std::make_unique<PlayerData>();
    PlayerPomuData three;
    three.pomuId = 3;
    three.level = 2;
    three.bonusScore = 10;
    me->setPlayerPomuData(three);
    PlayerPomuData nine;
    nine.pomuId = 9;
    nine.skillGrowth = &scoreUp;
    me->setPlayerPomuData(nine);
    // Ownership moves to the GameManager on the next line; this plain pointer is kept so that the
    // featured character can still be changed later in the test.
    PlayerData* player = me.get();
    GameManager::getInstance()->setMyPlayerData(std::move(me));

    // 200 + (2 - 1) * 50 + 10.
    for (int id : {1, 11, 21, 40002, 40003}) {
        engine::RefPtr<Pomu> p = Pomu::createWithVariables(id, 3);
        EXPECT_EQ(p->getPomuScore(), 260) << id;
    }
    // These pieces are created with character 3 as well, yet score nothing: the gimmick id decides
    // whether a character's score applies. Note the neighbours 40001, which scores 0, and 40002,
    // which scores in full.
    for (int id : {10001, 20000, 30008, 40001, 2201}) {
        engine::RefPtr<Pomu> p = Pomu::createWithVariables(id, 3);
        EXPECT_EQ(p->getPomuScore(), 0) << id;
    }
    engine::RefPtr<Pomu> p = Pomu::createWithVariables(1, 3);
    // The skill multiplies the whole character score: 260 * 1.5 = 390.
    p->setSkillScoreUpPomuId(9);
    EXPECT_EQ(p->getPomuScore(), 390) << "the score-up skill of character 9";
    player->setFeaturedPomuId(3);
    // -1 switches the score-up skill off again, so the doubling is seen alone: 260 * 2 = 520. With
    // the skill still active the result would be 780.
    p->setSkillScoreUpPomuId(-1);
    EXPECT_EQ(p->getPomuScore(), 520) << "my featured character scores double";
    // Character 5 is not in the player data, so the fallback of 50 applies even though a player
    // now exists.
    engine::RefPtr<Pomu> stranger = Pomu::createWithVariables(1, 5);
    EXPECT_EQ(stranger->getPomuScore(), 50);
}

// In a picture, one place to the right on the same line lowers the first index and raises the
// second. The next line down to the right raises the second index alone, so the lower dot here is
// (0, 1).
TEST_F(PomuBaseTest, FootprintsListMissingNeighboursAsNull)
{
    BoardPicture& b = draw(R"(
.

  .
)");
    engine::RefPtr<PomuGimmick> large = PomuGimmick::createWithGimmickId(1101);
    // The list keeps a fixed slot for each cell of the footprint. A cell the board lacks becomes a
    // null entry and is not left out, so a slot number keeps its meaning, and callers have to test
    // each entry before using it.
    std::vector<PomuCell*> cells = large->getPomuCellList(b.at(0, 0));
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], b.at(0, 0));
    EXPECT_EQ(cells[1], nullptr);
    EXPECT_EQ(cells[2], nullptr);
    EXPECT_EQ(cells[3], b.at(0, 1));
}

// Both ways of starting an animation are tried, the single play and the loop, because either could
// change the type without the other.
TEST_F(PomuBaseTest, AHoleNeverChangesItsAnimation)
{
    engine::RefPtr<PomuGimmick> hole = PomuGimmick::createWithGimmickId(101);
    const auto before = hole->getCurrentAnimeType();
    hole->playAnime(PomuBase::TAP, 1);
    hole->playPomuAnimeLoop(PomuBase::GUIDE_1);
    EXPECT_EQ(hole->getCurrentAnimeType(), before);
}

// The order is 10000 minus the vertical position of the main player. The upper piece at 218 gets
// 9782 and the lower one at 169 gets 9831, so a piece further down the screen covers the one above
// it.
TEST_F(PomuBaseTest, DrawOrderFollowsTheScreenHeight)
{
    BoardPicture& b = draw(R"(
a

  a
)");
    Pomu* top = b.at(0, 0)->getPomu();
    Pomu* lower = b.at(0, 1)->getPomu();
    et::stepFrames(1);
    EXPECT_EQ(top->getLocalZOrder(), 10000 - 218);
    EXPECT_EQ(lower->getLocalZOrder(), 10000 - 169);
    EXPECT_GT(lower->getLocalZOrder(), top->getLocalZOrder()) << "lower pieces draw in front";
    // Moves the player directly, without a cell change: -100 gives 10000 + 100 = 10100. The frame
    // step is needed because the order is worked out again during the frame update.
    top->getMainPlayer()->setPosition(0, -100);
    et::stepFrames(1);
    EXPECT_EQ(top->getLocalZOrder(), 10100) << "the piece re-sorts itself while it moves";
}

TEST_F(PomuBaseTest, AFallCompletesOnceOnItsCell)
{
    BoardPicture& b = draw(R"(
a

  .
)");
    Pomu* p = b.at(0, 0)->getPomu();
    int done = 0;
    // With no distance to cover, the completion runs inside move() itself, before any frame.
    // Callers must therefore have their state ready before they call.
    p->move(nullptr, [&done] { ++done; });
    EXPECT_EQ(done, 1) << "a piece already on its cell completes at once";

    // The cell change only hands the piece over; what is drawn stays behind until move() brings it
    // along. That is why done is still 1 right after the call, and why the landing has to be
    // waited for.
    b.at(0, 0)->movePomu(b.at(0, 1));
    p->move(nullptr, [&done] { ++done; });
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(et::runUntil([&done] { return done == 2; }, 120, "the landing"));
    // A leftover timer or action would complete the fall a second time in these extra frames.
    et::stepFrames(60);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(p->getMainPlayer()->getPosition(), b.at(0, 1)->getIndex().getPosition());
}

TEST_F(PomuBaseTest, AFillInStartsTenCellsOutAlongTheFlow)
{
    BoardPicture& b = draw(R"(
a
)");
    Pomu* p = b.at(0, 0)->getPomu();
    int done = 0;
    // The start point is ten steps away along the second index, (0, 10), and is set at once,
    // before a frame runs.
    p->fillIn(nullptr, [&done] { ++done; }, 5);
    EXPECT_EQ(p->getMainPlayer()->getPosition(), PomuCellIndex::getPosition(0, 10));
    // After the turn, pieces flow along the other axis, so the same cell is filled from (10, 0).
    GameManager::getInstance()->setTurnedAround(1);
    p->fillIn(nullptr, [&done] { ++done; }, 5);
    EXPECT_EQ(p->getMainPlayer()->getPosition(), PomuCellIndex::getPosition(10, 0));
    // The second fill-in began while the first was still under way, so the test asks for at least
    // one completion and not for an exact number. What counts is that the piece ends on its own
    // cell.
    ASSERT_TRUE(et::runUntil([&done] { return done >= 1; }, 200, "the fill-in"));
    et::stepFrames(60);
    EXPECT_EQ(p->getMainPlayer()->getPosition(), b.at(0, 0)->getIndex().getPosition());
}

// The flight ends between frames 40 and 41: nothing has completed after 39 steps, and everything
// has two steps later. Scale and rotation must be back to exact values, as any remainder would
// stay on the resting piece.
TEST_F(PomuBaseTest, TheShootOutLandsBackAtFullScaleAfterItsFlight)
{
    BoardPicture& b = draw(R"(
a
)");
    Pomu* p = b.at(0, 0)->getPomu();
    int done = 0;
    p->shootOut([&done] { ++done; });
    EXPECT_TRUE(p->isFlying());
    et::stepFrames(39);
    EXPECT_EQ(done, 0);
    EXPECT_NE(p->getMainPlayer()->getScale(), 1.0f);
    et::stepFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(p->isFlying());
    EXPECT_EQ(p->getMainPlayer()->getScale(), 1.0f);
    EXPECT_EQ(p->getMainPlayer()->getRotation(), 0.0f);
    EXPECT_EQ(sounds->effects(), (std::vector<int>{21}));
}

// The step in the group is the frame count divided by the interval. With an interval of 3, 21
// frames give step 7 and effect 18, 24 give step 8 and effect 79, and 30 give step 10 and effect
// 81. From 33 frames on the effect stays at 82, so 90 frames sound the same.
TEST_F(PomuBaseTest, DeleteSoundsRiseAlongTheGroup)
{
    BoardPicture& b = draw(R"(
a
)");
    Pomu* p = b.at(0, 0)->getPomu();
    // The restart flag says what a repeat does while the effect is still playing: true starts it
    // again and logs a second entry, false drops the call.
    struct Case {
        int frames, effect;
        bool restart;
    };
    const Case cases[] = {{0, 11, false}, {21, 18, false}, {24, 79, false}, {30, 81, false}, {33, 82, true},
                          {90, 82, true}};
    for (const Case& c : cases) {
        sounds->clear();
        p->playDeleteSE(1, c.frames, 3);
        et::stepFrames(c.frames + 1);
        EXPECT_EQ(sounds->effects(), (std::vector<int>{c.effect})) << c.frames;
        // Keyed by the effect: while it plays, a second call restarts it or is dropped.
        p->playDeleteSE(1, c.frames, 3);
        et::stepFrames(c.frames + 1);
        EXPECT_EQ(sounds->effects().size(), c.restart ? 2u : 1u) << c.frames;
        // Whether the repeat was dropped or restarted the effect, one instance is left playing;
        // the two calls never overlap.
        EXPECT_EQ(sounds->playing(c.effect), 1) << c.frames;
        // Lets the sound run out, so that the next row is not mistaken for a repeat. The last two
        // rows share effect 82 and depend on this.
        et::stepFrames(120);
    }
    sounds->clear();
    // An interval of 0 cannot be used as a divisor, so these 9 frames have to count as step 0,
    // effect 11.
    p->playDeleteSE(1, 9, 0);
    et::stepFrames(10);
    EXPECT_EQ(sounds->effects(), (std::vector<int>{11})) << "a zero interval sounds as the first step";
    et::stepFrames(120);
    sounds->clear();
    p->playDeleteSE(99999, 0, 3);
    p->playDeleteSE(2201, 0, 3);
    p->playDeleteSE(99999, 0, 3);
    et::stepFrames(1);
    EXPECT_EQ(sounds->effects(), (std::vector<int>{86, 86})) << "the boss's sound has no key; 2201 is silent";
}

TEST_F(PomuBaseTest, DeletingFromTheCellReportsOnceAndLeavesTheBoard)
{
    std::vector<int> missions;
    EventManager events;
    events.addDeleteMissionEventListener([&missions](int gimmickId, int pomuId, int, const engine::Vec2&, bool) {
        // Packs both ids into one number: gimmick 1 and character 2 give 102. The vector also
        // shows how often the event was sent.
        missions.push_back(gimmickId * 100 + pomuId);
    });
    GameData* play = GameManager::getInstance()->getGameData();
    // The rule asks for 5 pieces of gimmick 1 with character 2. The reset has to come after the
    // rule is added, since it fills the remaining counts that the test reads.
    play->getGameRule().addMissionData({1, 2, 5, 0, 1});
    play->resetMissionCount();
    BoardPicture& b = draw(R"(
b
)");
    PomuCell* cell = b.at(0, 0);
    int done = 0;
    cell->getPomu()->deleteFromCell([&done] { ++done; }, 6, false, 3);
    // Read before a frame has run: the remaining count drops from 5 to 4 when the delete starts,
    // not when its completion arrives.
    EXPECT_EQ(play->getMissionResidualCount(1, 2), 4) << "the mission for character 2 counts the piece at once";
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 120, "the delete"));
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(missions, (std::vector<int>{102}));
    EXPECT_EQ(cell->getPomu(), nullptr);
    EXPECT_EQ(b.board()->getChildrenCount(), 0u);
}

// Both pieces stand at the same height, 218, so the difference in their final order comes from the
// kind alone: 30001 sorts from a base of 30000 and 10001 from 10000. The combined piece therefore
// lies in front of ordinary ones at any nearby height, and it does not go to the plain rest
// animation.
TEST_F(PomuBaseTest, AChangeIntoACombinedPieceKeepsItsDrawOrder)
{
    BoardPicture& b = draw(R"(
C   a
)");
    Pomu* special = b.at(0, 0)->getPomu();
    Pomu* ordinary = b.at(-1, 1)->getPomu();
    et::stepFrames(1);
    int done = 0;
    special->changePomu([&done] { ++done; }, 30001);
    ordinary->changePomu([&done] { ++done; }, 10001);
    ASSERT_TRUE(et::runUntil([&done] { return done == 2; }, 200, "both changes"));
    EXPECT_EQ(special->getGimmickId(), 30001);
    EXPECT_EQ(special->getLocalZOrder(), 30000 - 218);
    EXPECT_NE(special->getCurrentAnimeType(), PomuBase::STOP);
    EXPECT_EQ(ordinary->getGimmickId(), 10001);
    EXPECT_EQ(ordinary->getCurrentAnimeType(), PomuBase::STOP);
    EXPECT_EQ(ordinary->getLocalZOrder(), 10000 - 218);
    et::stepFrames(60);
    EXPECT_EQ(done, 2);
}

// The board turn exchanges the two axes, so the vertical piece takes the second line effect and
// the horizontal piece takes the first. The name is worked out from the turn direction at the time
// of the call, without playing anything in between.
TEST_F(PomuBaseTest, TurnedAroundLinePiecesSwapTheirDeleteAnimations)
{
    engine::RefPtr<Pomu> vertical = Pomu::createWithVariables(10002, 0);
    engine::RefPtr<Pomu> horizontal = Pomu::createWithVariables(10003, 0);
    int loop = 1;
    EXPECT_EQ(vertical->getAnmName(PomuBase::DELETE, loop), "ef_use_item/ef_use_item_line_1");
    GameManager::getInstance()->setTurnedAround(1);
    EXPECT_EQ(vertical->getAnmName(PomuBase::DELETE, loop), "ef_use_item/ef_use_item_line_2");
    EXPECT_EQ(horizontal->getAnmName(PomuBase::DELETE, loop), "ef_use_item/ef_use_item_line_1");
    const std::string shown = horizontal->getAnmName(PomuBase::DELETE, loop);
    EXPECT_EQ(horizontal->getAnmName(PomuBase::HEADER_STOP, loop), shown) << "type 16 keeps what is shown";
}

// The counterpart of the line-piece test: 10002 would switch to the second line effect after the
// turn, but under this cover it keeps the first. The same cover also blocks moving and deleting.
TEST_F(PomuBaseTest, APieceUnderABlockingCoverKeepsItsFacing)
{
    BoardPicture& b = draw(R"(
A
)");
    Pomu* p = b.at(0, 0)->getPomu();
    EXPECT_FALSE(p->isMovable());
    EXPECT_FALSE(p->isDeletable(nullptr));
    p->setGimmickId(10002);
    int loop = 1;
    GameManager::getInstance()->setTurnedAround(1);
    EXPECT_EQ(p->getAnmName(PomuBase::DELETE, loop), "ef_use_item/ef_use_item_line_1");
}

TEST_F(PomuBaseTest, TheIdleFidgetWaitsForPendingCompletions)
{
    // Near the end of the play the fidget comes quickly.
    GameManager::getInstance()->getGameData()->setTapLimit(3);
    BoardPicture& b = draw(R"(
a
)");
    Pomu* p = b.at(0, 0)->getPomu();
    // An empty callback is enough, since what holds the fidget back is that something is pending,
    // not what it does. The same 60 frames that bring no fidget here are enough for one after the
    // callback has run.
    p->storeCallback([] {}, PomuBase::FID_ON_MOVE);
    et::stepFrames(60);
    EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::STOP);
    p->doCallback(PomuBase::FID_ON_MOVE);
    ASSERT_TRUE(et::runUntil([p] { return p->getCurrentAnimeType() == PomuBase::WAIT; }, 60, "a fidget"));
    ASSERT_TRUE(et::runUntil([p] { return p->getCurrentAnimeType() == PomuBase::STOP; }, 60, "back to rest"));
}

} // namespace

namespace {

// Drives the button steps directly, without a touch. A repeated select is not reported twice, and
// a tap ends the selection without an unselect call of its own.
TEST_F(PomuBaseTest, TheButtonStepsCallTheBoardsHandlersOncePerTouch)
{
    BoardPicture& b = draw(R"(
.
)");
    std::vector<std::string> calls;
    Pomu* p = b.at(0, 0)->addPomu([&calls](PomuBase*) { calls.push_back("tap"); },
                                  [&calls](PomuBase*) { calls.push_back("select"); },
                                  [&calls](PomuBase*) { calls.push_back("unselect"); }, 1, 2);
    ASSERT_NE(p, nullptr);
    p->onButtonSelected();
    p->onButtonSelected();
    EXPECT_TRUE(p->isSelected());
    // Passing the piece's own main player means the finger has not left the piece, so the
    // selection stays. Passing another node, here the board, ends it.
    p->onButtonUnselected(p->getMainPlayer());
    EXPECT_TRUE(p->isSelected()) << "still on the piece";
    p->onButtonUnselected(b.board());
    EXPECT_FALSE(p->isSelected());
    p->onButtonSelected();
    p->onButtonTapped();
    EXPECT_FALSE(p->isSelected());
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "unselect", "select", "tap"}));
}

TEST_F(PomuBaseTest, EveryMotionCompletesExactlyOnce)
{
    BoardPicture& b = draw(R"(
a   b   c

  d   e   .

O   .   .
)");
    PomuCell* soda = b.at(1, 1);
    b.pairWarp(soda, b.at(0, 2));
    std::map<std::string, int> done;
    // Makes a completion that counts under its own name. The map gains an entry at the first
    // completion, so its size tells how many different motions have finished.
    auto count = [&done](const char* name) { return [&done, name] { ++done[name]; }; };

    b.at(0, 0)->getPomu()->popUp(count("popUp"));
    b.at(-1, 1)->getPomu()->turnAround(count("turnAround"));
    b.at(-2, 2)->getPomu()->moveForDelete(b.at(0, 0)->getIndex(), count("moveForDelete"));
    Pomu* springing = b.at(0, 1)->getPomu();
    springing->springOut(nullptr, count("springOut"));
    Pomu* gulped = b.at(-1, 2)->getPomu();
    gulped->playGulpColaIn(count("gulp"));

    ASSERT_TRUE(et::runUntil([&done] { return done.size() == 5; }, 300, "every motion"));
    // The wait above ends with the first completion of the slowest motion; these frames give the
    // others time to complete twice by mistake.
    et::stepFrames(120);
    for (const char* name : {"popUp", "turnAround", "moveForDelete", "springOut", "gulp"})
        EXPECT_EQ(done[name], 1) << name;
    EXPECT_EQ(b.at(-1, 2)->getPomu(), nullptr) << "a swallowed piece leaves its cell";
    // This motion carries the drawing to the cell of the first piece, while the piece itself still
    // belongs to the cell it started in.
    EXPECT_EQ(b.at(-2, 2)->getPomu()->getMainPlayer()->getPosition(), b.at(0, 0)->getIndex().getPosition());
    EXPECT_FALSE(b.at(-1, 1)->getPomu()->isCallbackPending());
}

// A cover is drawn by two players that run the same animation. Both reach an end, but the caller
// must be told once, so a completion tied to each of them would count 2.
TEST_F(PomuBaseTest, APlayCompletesOnceAlsoWithAForegroundPlayer)
{
    BoardPicture& b = draw("f");
    PomuGimmick* cover = b.at(0, 0)->getOuterGimmick();
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(cover->getFgPlayer(), nullptr) << "a cover draws a second layer on the board";
    int done = 0;
    cover->playPomuAnime(PomuBase::WAIT, [&done](engine::Node*) { ++done; });
    et::stepFrames(90);
    EXPECT_EQ(done, 1);
}

TEST_F(PomuBaseTest, TapNoticesGoOnTheRunningHeader)
{
    BoardPicture& b = draw("a");
    Pomu* p = b.at(0, 0)->getPomu();
    // No header is in the scene yet, so this call has nowhere to put a notice. It must not be kept
    // for later either: the count is still 0 after the header is added.
    p->playPomuTapNotice(10002);
    et::stepFrames(1);
    engine::RefPtr<PuzzleHeaderUI> header = PuzzleHeaderUI::createWithPlayer(nullptr);
    b.board()->getParent()->addChild(header.get());
    // The header's own children (its text player) are no notices.
    auto notices = [&header] {
        size_t n = 0;
        for (engine::Node* child : header->getChildren())
            n += dynamic_cast<PomuNotice*>(child) != nullptr ? 1 : 0;
        return n;
    };
    EXPECT_EQ(notices(), 0u);
    p->playPomuTapNotice(10002);
    ASSERT_EQ(notices(), 1u);
    p->playPomuStop();
    EXPECT_EQ(notices(), 0u) << "the next animation takes the notice away";
}

// The cells change over inside the call, before a frame runs, so board logic already finds the
// piece at its goal while the drawing is still on its way. Code that runs during the warp must go
// by the cell and not by the drawn position.
TEST_F(PomuBaseTest, ASodaWarpMovesThePieceToThePairCell)
{
    BoardPicture& b = draw(R"(
a   .
)");
    PomuCell* from = b.at(0, 0);
    PomuCell* to = b.at(-1, 1);
    from->setWarpPairCell(to);
    Pomu* p = from->getPomu();
    int done = 0;
    p->playSodaInOut(from, [&done] { ++done; });
    EXPECT_EQ(to->getPomu(), p);
    EXPECT_EQ(from->getPomu(), nullptr);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the soda warp"));
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(p->getMainPlayer()->getPosition(), to->getIndex().getPosition());
}

// A boss added to a cell also takes the cells at its left front, right front and front. With the
// top at (0, 0) these are (1, 0), (0, 1) and (1, 1), so a position is open only when all of them
// exist and are free of another boss.
TEST_F(PomuBaseTest, TheBossCoversFourCellsAndMovesAsOne)
{
    BoardPicture& b = draw(R"(
    .

  .   .

.   .   .

  .   .

    .
)");
    PomuCell* top = b.at(0, 0);
    EXPECT_TRUE(top->isAddableBoss(nullptr));
    EXPECT_FALSE(b.at(2, 0)->isAddableBoss(nullptr)) << "no room on the left";
    std::vector<PomuCell*> asked;
    // The optional check can refuse single cells. The first refusal ends the search, so a check
    // with side effects cannot count on seeing the whole footprint.
    EXPECT_FALSE(top->isAddableBoss([&asked, top](PomuCell* c) {
        asked.push_back(c);
        return c != top->getRightFront();
    }));
    EXPECT_EQ(asked, (std::vector<PomuCell*>{top, top->getRightFront()})) << "asked in order, up to the refusal";

    PomuBoss* boss = top->addBoss(12);
    ASSERT_NE(boss, nullptr);
    for (PomuCell* c : {top, top->getLeftFront(), top->getRightFront(), top->getFront()}) {
        EXPECT_EQ(c->getBoss(), boss);
        EXPECT_TRUE(c->existBoss());
    }
    EXPECT_EQ(top->getInner(), boss);
    // From (1, 1) the footprint fits on the board; what rules it out is that the boss already
    // stands on (1, 1).
    EXPECT_FALSE(b.at(1, 1)->isAddableBoss(nullptr)) << "it would share a cell with the boss";
    // While it moves, the boss stays registered as the inner piece of its cells but is not counted
    // as standing there, so existBoss() answers for the present moment and not for ownership.
    boss->setIsMoveing(true);
    EXPECT_FALSE(top->existBoss()) << "a moving boss does not stand on its cells";
}


// The character data and the button data as small projects: the pieces' rest, appear and delete
// animations run 12 engine frames, and the button part has a round hit area of 50 pixels.
class PomuAnimeTest : public PomuBaseTest {
protected:
    // The base setup comes first, as it resets the engine. Data left from other tests is then
    // removed, so that just the two projects loaded here can be found.
    void SetUp() override
    {
        PomuBaseTest::SetUp();
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        // No delete animation is listed, and one of the tests depends on that: it checks that a
        // piece still leaves its cell when the data has none.
        std::string animations;
        for (const char* name : {"ef_ch_stop", "ef_ch_appear_1", "ef_ch_appear_2", "ef_ch_tap"})
            animations += std::string(animations.empty() ? "" : ", ") + R"({ "name": ")" + name +
                          R"(", "fps": 60, "frameCount": 12, "canvasWidth": 100, "canvasHeight": 100 })";
        // Builds the cell entries from names alone. They all share one rectangle, which is enough
        // here because the tests of this project compare cell names, not areas.
        auto cells = [](std::initializer_list<const char*> names) {
            std::string out;
            for (const char* n : names)
                out += std::string(out.empty() ? "" : ", ") + R"({ "name": ")" + n +
                       R"(", "x": 0, "y": 0, "width": 10, "height": 10 })";
            return out;
        };
        load("ch_puzzle", R"({ "cellMaps": [
            { "name": "ch_dummy", "imagePath": "ch_dummy.png", "cells": [ )" +
                              cells({"ch_0000_r", "ch_0000_l", "ch_0000_r_glow", "ch_0000_l_glow"}) + R"( ] },
            { "name": "ch_common", "imagePath": "ch_common.png", "cells": [ )" +
                              cells({"ch_item_line", "ch_item_line_turn", "ch_item_circle"}) + R"( ] } ],
          "animePacks": [ { "name": "ch_anm",
            "parts": [ { "name": "root", "type": "null" }, { "name": "ch_shadow", "parent": 0 },
                       { "name": "ch_dummy", "parent": 0 }, { "name": "ch_dummy_r_glow", "parent": 0 } ],
            "animations": [ )" + animations + " ] } ] }");
        // The facings lie side by side, right at x 0 and left at x 80, so a sprite's texture
        // origin tells which one was taken. There is deliberately no glow cell. The button part is
        // an instance of the second pack, whose hit area gives touches something to land on.
        load("ch_all", R"({ "cellMaps": [ { "name": "ch_dummy", "imagePath": "ch_dummy.png", "cells": [
                { "name": "ch_0000_r", "x": 0, "y": 0, "width": 80, "height": 90 },
                { "name": "ch_0000_l", "x": 80, "y": 0, "width": 80, "height": 90 },
                { "name": "ch_item_rainbow_0000_r", "x": 0, "y": 90, "width": 40, "height": 40 } ] } ],
            "animePacks": [
            { "name": "layout_button_dummy",
              "parts": [ { "name": "root", "type": "null" },
                         { "name": "button_ch_dummy:ch_dummy_1", "parent": 0, "type": "instance",
                           "refAnime": "button/button" } ],
              "animations": [ { "name": "ch_dummy", "fps": 60, "frameCount": 1 } ] },
            { "name": "button",
              "parts": [ { "name": "root", "type": "null" }, { "name": "_hit_area", "parent": 0 } ],
              "animations": [ { "name": "button", "fps": 60, "frameCount": 1,
                                "parts": { "_hit_area": { "keys": [ { "frame": 0, "radius": 50 } ] } } } ] } ] })");
    }
    // The reverse of the setup: the board and its players are released before the animation data
    // they play from is removed.
    void TearDown() override
    {
        PomuBaseTest::TearDown();
        ss::ResourceManager::getInstance()->removeAllData();
    }
    // The resource key is the file name without its extension, so the key passed in has to match
    // what addData() returns. The temporary stream closes at the end of its statement, which gets
    // the text onto disk before it is read. A failed check leaves this helper only, but it also
    // keeps the test body from running.
    void load(const std::string& key, const std::string& project)
    {
        const std::string path = files.file(key + ".ssbp");
        std::ofstream(path) << project;
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(path), key)
            << ss::ResourceManager::getInstance()->getLastError();
    }
    /// The cell a part of the piece's main player shows, "" for its own.
    static std::string cellOf(const Pomu* p, const char* part)
    {
        AnimationPlayer* player = p->getMainPlayer();
        // A negative index means that the part has no override and shows the layout's own cell,
        // which is reported as an empty string.
        const int index = player->getCellOverride(player->indexOfPart(part));
        const ss::Cell* cell = index >= 0 ? player->getCell(index) : nullptr;
        return cell != nullptr ? cell->name : "";
    }
    // Lives as long as the fixture object, so the project files outlast the test and its TearDown.
    pomutest::TempDir files;
};

TEST_F(PomuAnimeTest, PiecesShowTheCellsOfTheirKindAndFacing)
{
    BoardPicture& b = draw(R"(
a   V
)");
    Pomu* ordinary = b.at(0, 0)->getPomu();
    Pomu* line = b.at(-1, 1)->getPomu();
    EXPECT_EQ(cellOf(ordinary, "ch_dummy"), "ch_0000_r");
    EXPECT_EQ(cellOf(line, "ch_dummy"), "ch_item_line");
    ordinary->playPomuTap();
    EXPECT_EQ(cellOf(ordinary, "ch_dummy_r_glow"), "ch_0000_r_glow") << "the tap shows the glow";

    GameManager::getInstance()->setTurnedAround(1);
    // The pieces are set to rest again because the cells are chosen when an animation starts. This
    // also clears the glow that the tap had put on.
    ordinary->playPomuStop();
    line->playPomuStop();
    EXPECT_EQ(cellOf(ordinary, "ch_dummy"), "ch_0000_l");
    EXPECT_EQ(cellOf(ordinary, "ch_dummy_r_glow"), "") << "each animation starts from the layout's own cells";
    EXPECT_EQ(cellOf(line, "ch_dummy"), "ch_item_line_turn");
}

// Without data for an animation, the name can still be asked for but isAnimeExist() answers false.
// The code that waits for an animation's end needs that answer, as an end that never comes would
// leave the piece stuck.
TEST_F(PomuAnimeTest, ThePopUpEndsWithItsAnimationAndTheDeleteWaitsWithoutOne)
{
    BoardPicture& b = draw(R"(
a   b
)");
    Pomu* p = b.at(0, 0)->getPomu();
    ASSERT_EQ(p->getMainPlayer()->getDataKey(), "ch_puzzle");
    EXPECT_EQ(p->getMainPlayer()->getPlayAnimeName(), "ch_anm/ef_ch_stop");
    EXPECT_TRUE(p->isAnimeExist(PomuBase::STOP));
    EXPECT_FALSE(p->isAnimeExist(PomuBase::DELETE));
    EXPECT_EQ(p->getAnimeName(PomuBase::DELETE), "ef_del_ch/ef_del_ch_01");
    p->playPomuStop();
    int popped = 0;
    p->popUp([&popped] { ++popped; }, 0);
    // Compares the beginning of the name only, because which of the appear animations is played is
    // left open.
    EXPECT_TRUE(p->getMainPlayer()->getPlayAnimeName().rfind("ch_anm/ef_ch_appear_", 0) == 0);
    et::stepFrames(10);
    EXPECT_EQ(popped, 0);
    // The animation has 12 frames: 10 have passed without a completion, and it must come within
    // the next 6.
    ASSERT_TRUE(et::runUntil([&popped] { return popped > 0; }, 6, "the appear animation's end"));
    et::stepFrames(60);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(p->getMainPlayer()->getPlayAnimeName(), "ch_anm/ef_ch_stop") << "back at rest";

    // The project has no delete animation: the piece still leaves, after the fixed wait.
    PomuCell* cell = b.at(-1, 1);
    int deleted = 0;
    cell->getPomu()->deleteFromCell([&deleted] { ++deleted; }, 0, false, 3);
    // After 20 frames the piece must still be waiting, so a missing animation neither skips the
    // delay nor completes at once.
    et::stepFrames(20);
    EXPECT_EQ(deleted, 0);
    ASSERT_TRUE(et::runUntil([&deleted] { return deleted > 0; }, 60, "the delete without its animation"));
    et::stepFrames(60);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(cell->getPomu(), nullptr);
}

TEST_F(PomuAnimeTest, ATapOnTheButtonPartReachesTheBoardOnce)
{
    BoardPicture& b = draw(R"(
.
)");
    int taps = 0;
    // The select and unselect handlers are left null, so the whole touch also has to work for a
    // piece that only wants taps.
    Pomu* p = b.at(0, 0)->addPomu([&taps](PomuBase*) { ++taps; }, nullptr, nullptr, 1, 2);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getButtonSprite(), nullptr);
    // One frame lets the new button take its place in the scene before it is touched.
    et::stepFrames(1);
    et::tapNode(p->getButtonSprite());
    et::stepFrames(1);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(p->isSelected());
}

TEST_F(PomuAnimeTest, ATouchGoesOnThroughEveryNewLookOfThePieceItBeganOn)
{
    // The finger rests on a piece, a gimmick or an image-only piece while its look changes and its button is
    // made again; the lift still reaches it: a tap for board pieces, the raw end for image-only ones.
    BoardPicture& b = draw(R"(
.   G
)");
    std::vector<std::string> log;
    auto note = [&log](const char* what) { return [&log, what](PomuBase*) { log.push_back(what); }; };
    Pomu* piece = b.at(0, 0)->addPomu(note("tap"), note("select"), note("unselect"), 1, 2);
    ASSERT_NE(piece, nullptr);
    PomuBase* gimmick = b.at(-1, 1)->getInner();
    ASSERT_NE(gimmick, nullptr);
    // The picture creates the gimmick without these handlers, so they are added here, and the rest
    // animation is then started again to set up its look and button.
    gimmick->setOnTapped(note("tap"));
    gimmick->setOnSelected(note("select"));
    gimmick->setOnUnselected(note("unselect"));
    gimmick->playPomuStop();
    engine::RefPtr<Pomu> image(Pomu::createWithPomuIdForImageOnly(3));
    ASSERT_NE(image, nullptr);
    image->setPosition(600.0f, 900.0f);
    b.board()->getParent()->addChild(image.get());
    image->setOnTouchBegan([&log](engine::Touch*, engine::Event*) { log.push_back("began"); });
    image->setOnTouchEnded([&log](engine::Touch*, engine::Event*) { log.push_back("ended"); });
    image->playPomuStopForImage();
    et::stepFrames(1);

    // One touch with a change of look in the middle. The name goes into the failure trace, and
    // newLook runs between the press and the lift.
    struct Case {
        const char* name;
        PomuBase* target;
        std::function<void()> newLook;
        std::vector<std::string> expected;
    };
    // A full touch reports unselect before the tap, unlike a direct onButtonTapped() call on a
    // selected piece, which reports the tap alone.
    const std::vector<std::string> tapped{"select", "unselect", "tap"};
    const Case cases[] = {
        {"piece highlighted", piece, [piece] { piece->playPomuTap(); }, tapped},
        {"piece back at rest", piece, [piece] { piece->playPomuStop(); }, tapped},
        {"piece guided", piece, [piece] { piece->playPomuGuide1(); }, tapped},
        {"piece darkened", piece, [piece] { piece->playPomuUnselectable(); }, tapped},
        {"gimmick highlighted", gimmick, [gimmick] { gimmick->playPomuTap(); }, tapped},
        {"gimmick darkened", gimmick, [gimmick] { gimmick->playPomuUnselectable(); }, tapped},
        {"image at rest again", image.get(), [&image] { image->playPomuStopForImage(); }, {"began", "ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ASSERT_NE(c.target->getButtonSprite(), nullptr);
        // Taken once, before the look changes, and used again for the lift. The button sprite of
        // that moment may be gone by then, so the point must not be read from it a second time.
        const engine::Vec2 at = pomutest::buttonHitPoint(c.target->getButtonSprite());
        et::touchBegin(at);
        et::stepFrames(3);
        c.newLook();
        et::stepFrames(3);
        et::touchEnd(at);
        et::stepFrames(1);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(c.target->isSelected());
    }
}

// The facing is read when a sprite is made, so the board turn between the two calls yields the
// left cell at x 80 for the same character. A missing cell gives a null sprite, which callers have
// to expect.
TEST_F(PomuAnimeTest, LooseCharacterSpritesTakeTheirCellByFacing)
{
    engine::RefPtr<engine::Sprite> right = Pomu::makePomuSprite(3);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getTextureRect().origin.x, 0.0f);
    GameManager::getInstance()->setTurnedAround(1);
    engine::RefPtr<engine::Sprite> left = Pomu::makePomuSprite(3);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getTextureRect().origin.x, 80.0f);
    EXPECT_EQ(Pomu::makePomuGlowSprite(3), nullptr) << "the data has no glow cell";
    engine::RefPtr<engine::Sprite> rainbow = Pomu::makeRainbowPomuPartSprite(3, "r");
    ASSERT_NE(rainbow, nullptr);
    EXPECT_EQ(rainbow->getPosition(), engine::Vec2(-2, 15));
}

} // namespace

// The type, name and wait are checked before a frame runs, because other code may ask for them
// right after the call.
TEST_F(PomuAnimeTest, APopUpAndATurnSetTheirAnimationAtOnceAndHoldItThroughTheWait)
{
    BoardPicture& b = draw(R"(
a   b
)");
    Pomu* p = b.at(0, 0)->getPomu();
    int popped = 0;
    p->popUp([&popped] { ++popped; }, 6);
    EXPECT_TRUE(p->getMainPlayer()->getPlayAnimeName().rfind("ch_anm/ef_ch_appear_", 0) == 0);
    EXPECT_EQ(p->getMainPlayer()->getWaitFrameNum(), 6.0f);
    // The wait of 6 and the animation's 12 frames add up to 18. After 12 frames the pop-up must
    // still be running, and it has to finish within the next 10.
    et::stepFrames(12);
    EXPECT_EQ(popped, 0) << "the wait comes before the animation's 12 frames";
    ASSERT_TRUE(et::runUntil([&popped] { return popped > 0; }, 10, "the appear animation's end"));
    EXPECT_EQ(p->getMainPlayer()->getWaitFrameNum(), 0.0f);
    EXPECT_EQ(p->getMainPlayer()->getPlayAnimeName(), "ch_anm/ef_ch_stop") << "back at rest";

    GameManager::getInstance()->setTurnedAround(1);
    Pomu* turning = b.at(-1, 1)->getPomu();
    // The turn direction was changed just before, and the piece reports its new facing as soon as
    // the turn starts, not when the turn animation is over.
    turning->turnAround([] {});
    EXPECT_EQ(turning->getCurrentAnimeType(), PomuBase::TURN_1);
    EXPECT_FALSE(turning->isFacingRight());
}
