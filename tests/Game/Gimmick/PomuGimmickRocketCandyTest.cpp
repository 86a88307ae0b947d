/*
 * Exercises the rocket candy, which counts down from five, explodes on the fifth hit and stays in
 * its cell until it is re-armed, and the taiyaki, which jumps to a new cell. Most tests hit the
 * rocket through deleteGimmick on a four-cell line and step frames until the completion arrives;
 * the last one taps a group beside it instead. An explosion either sends stars to the pieces in
 * the rocket's line or, when actions are registered, runs the first of them and waits for it. Two
 * tests load small animation projects, because digits and motion lengths come from that data.
 */
#include "Game/Gimmick/PomuGimmickRocketCandy.h"

#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"
#include "support/TempDir.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace et = engine::testing;
using pomutest::BoardPicture;
using pomutest::GimmickFixture;

namespace {

// A line of four cells from the top down the front direction: the rocket sits on the top one.
const char* const LINE = R"(
.



a



.



a
)";

class PomuGimmickRocketCandyTest : public pomutest::GimmickBoardTest {
protected:
    // The board is drawn here, so tests start with LINE in place; the one that taps a group draws
    // its own board over it.
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        draw(LINE);
        engine::setRandomSeed(2);
    }
    PomuGimmickRocketCandy* place(int id)
    {
        // Hides the fixture's own place template and always uses the top cell. The cast is
        // unchecked, so only rocket ids may be passed; taiyakis are created by hand.
        auto* g = static_cast<PomuGimmickRocketCandy*>(PomuGimmick::createWithGimmickId(id));
        board->at(0, 0)->addGimmick(g);
        return g;
    }
    // Hits the rocket once and waits for the hit to finish; returns how often its completion ran.
    int hit(PomuGimmickRocketCandy* rocket, int frames = 200)
    {
        // The completion refers to this local variable, so frames has to be long enough for the
        // hit to finish before the function returns.
        int done = 0;
        rocket->deleteGimmick([&done] { ++done; }, 2);
        et::stepFrames(frames);
        return done;
    }
    int stars(PomuGimmickRocketCandy* rocket)
    {
        int n = 0;
        // Stars are children of the rocket, recognised by name. rfind with position 0 looks only
        // at the start of the name, which makes it a prefix test. The prefix holds 2701 even for a
        // rocket of another id such as 2704.
        for (engine::Node* child : rocket->getChildren())
            if (child->getName().rfind("gi_02701_pop/pop_", 0) == 0)
                ++n;
        return n;
    }
};

TEST_F(PomuGimmickRocketCandyTest, FiveHitsExplodeItAndOnlyTheLastCounts)
{
    PomuGimmickRocketCandy* rocket = place(2704);
    EXPECT_TRUE(rocket->isDeletable(nullptr));
    EXPECT_TRUE(rocket->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, board->at(0, 0)));
    // A new rocket stands at 5, so four hits leave 4, 3, 2 and 1, and none of them touches the
    // mission count.
    for (int left : {4, 3, 2, 1}) {
        EXPECT_EQ(hit(rocket), 1);
        EXPECT_EQ(rocket->getCount(), left);
        EXPECT_FALSE(rocket->isExploded());
        EXPECT_TRUE(fixture->decremented().empty());
        EXPECT_TRUE(fixture->missions.empty());
    }

    int done = 0;
    rocket->deleteGimmick([&done] { ++done; }, 2);
    // Checked before any frame is stepped: the count drops as soon as the fifth hit is made. A
    // rocket created as 2704 is counted as 2701.
    EXPECT_EQ(fixture->decremented(), std::vector<int>({2701}));
    et::stepFrames(3);
    EXPECT_EQ(rocket->getCurrentAnimeName(), "gi_02704_count/down");
    et::stepFrames(200);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(rocket->isExploded());
    EXPECT_EQ(rocket->getCount(), 0);
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 2701);
    EXPECT_EQ(board->at(0, 0)->getInnerGimmick(), rocket) << "the rocket stays to be re-armed";
}

TEST_F(PomuGimmickRocketCandyTest, TheCountDownShowsTheCountTurningToOneLess)
{
    // The rocket's data: the count-down motion shows two number parts cut from the shared number cells.
    std::string cells;
    // Cells are added in the order 0 to 5, so a cell's index equals the digit in its name and an
    // override can be compared with the number shown.
    for (int n = 0; n <= 5; ++n)
        cells += std::string(n == 0 ? "" : ", ") + R"({ "name": "gi_num_w_)" + std::to_string(n) +
                 R"(", "x": 0, "y": 0, "width": 10, "height": 10 })";
    const std::string project = R"({ "cellMaps": [ { "name": "gi_02701", "imagePath": "gi_02701.png", "cells": [ )" +
                                cells + R"( ] } ],
        "animePacks": [ { "name": "gi_02704_count",
            "parts": [ { "name": "root", "type": "null" }, { "name": "gi_num_w_5", "parent": 0 },
                       { "name": "gi_num_w_4", "parent": 0 } ],
            "animations": [ { "name": "down", "fps": 60, "frameCount": 12 } ] } ] })";
    pomutest::TempDir files;
    // The stream is a temporary, destroyed at the end of this statement. That closes and flushes
    // the file before addData reads it.
    std::ofstream(files.file("gi_02704.ssbp")) << project;
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    ASSERT_EQ(resources->addData(files.file("gi_02704.ssbp")), "gi_02704") << resources->getLastError();

    PomuGimmickRocketCandy* rocket = place(2704);
    AnimationPlayer* player = rocket->getMainPlayer();
    struct Shown {
        int upper, lower;
    };
    // The parts keep the names gi_num_w_5 and gi_num_w_4 throughout while their cells change: on
    // the third hit they show 3 and 2.
    for (const Shown& s : {Shown{5, 4}, Shown{4, 3}, Shown{3, 2}, Shown{2, 1}, Shown{1, 0}}) {
        // Does not use hit(), because the digits have to be read right as the motion starts and
        // hit() would step past it.
        rocket->deleteGimmick(nullptr, 0);
        EXPECT_EQ(player->getPlayAnimeName(), "gi_02704_count/down");
        EXPECT_EQ(player->getCellOverride(player->indexOfPart("gi_num_w_5")), s.upper);
        EXPECT_EQ(player->getCellOverride(player->indexOfPart("gi_num_w_4")), s.lower);
        et::stepFrames(300);
    }
    EXPECT_TRUE(rocket->isExploded());
    // The resource manager is shared by the whole process, so data left loaded would change
    // motions and timings in later tests.
    resources->removeAllData();
}

TEST_F(PomuGimmickRocketCandyTest, StarsFlyToEveryOccupiedCellInItsLine)
{
    PomuGimmickRocketCandy* rocket = place(2704);
    // Four hits bring the count from 5 to 1, so the next one explodes the rocket.
    for (int i = 0; i < 4; ++i)
        hit(rocket);
    int done = 0;
    rocket->deleteGimmick([&done] { ++done; }, 0);
    // After 95 frames the stars are out and have not yet removed themselves. LINE holds two pieces
    // and two free cells, so two stars show that free cells get none.
    et::stepFrames(31 + 64);
    EXPECT_EQ(stars(rocket), 2) << "two pieces stand in its front line";
    // While its stars fly, the rocket is drawn at a z order calculated from 15000.
    EXPECT_EQ(rocket->getLocalZOrder(), rocket->calcLocalZOrder(15000));
    et::stepFrames(200);
    EXPECT_EQ(stars(rocket), 0) << "each star removes itself";
    EXPECT_EQ(done, 1);
}

TEST_F(PomuGimmickRocketCandyTest, ARocketPointingOffTheBoardExplodesWithoutStars)
{
    // Same cell as before, but 2701 points away from the line, so there is no target. The
    // completion must still come, or the hit would never end.
    PomuGimmickRocketCandy* rocket = place(2701);
    for (int i = 0; i < 4; ++i)
        hit(rocket);
    int done = 0;
    rocket->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(31 + 65);
    EXPECT_EQ(stars(rocket), 0);
    et::stepFrames(200);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(rocket->isExploded());
}

TEST_F(PomuGimmickRocketCandyTest, OnlyTheFirstRegisteredActionRunsAndTheHitWaitsForIt)
{
    PomuGimmickRocketCandy* rocket = place(2704);
    for (int i = 0; i < 4; ++i)
        hit(rocket);
    std::function<void()> firstDone;
    int second = 0;
    // Keeps the completion instead of calling it, so the hit stays open until the test calls
    // firstDone.
    rocket->addGimmickAction(nullptr, [&firstDone](std::function<void()> fn) { firstDone = std::move(fn); });
    // Would complete at once if it ran; the counter staying at 0 proves it was never called, even
    // after 300 frames.
    rocket->addGimmickAction(nullptr, [&second](std::function<void()> fn) {
        ++second;
        fn();
    });
    int done = 0;
    rocket->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(300);
    ASSERT_TRUE(firstDone);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(done, 0) << "the hit ends when the action does";
    firstDone();
    EXPECT_EQ(done, 1);
}

TEST_F(PomuGimmickRocketCandyTest, AnExplodedRocketOnlyRunsCompletionsUntilReArmed)
{
    PomuGimmickRocketCandy* rocket = place(2702);
    auto* plain = static_cast<PomuGimmickRocketCandy*>(PomuGimmick::createWithGimmickId(2703));
    // This rocket is never put on the board, so the test has to hold a reference to it.
    engine::RefPtr<PomuGimmick> keepPlain = plain;
    int armed = 0;
    plain->initRocket([&armed] { ++armed; });
    EXPECT_EQ(armed, 1) << "an armed rocket completes at once";
    EXPECT_EQ(plain->getCurrentAnimeName(), "gi_02703_wait/wait");

    // Three hundred frames for each of the five hits, so the explosion is over before the state is
    // checked.
    for (int i = 0; i < 5; ++i)
        hit(rocket, 300);
    ASSERT_TRUE(rocket->isExploded());
    rocket->addGimmickAction(nullptr, [](std::function<void()> fn) { fn(); });
    const std::string before = rocket->getCurrentAnimeName();
    // Five frames are enough, since an exploded rocket plays no motion and only has to run the
    // completion. No second mission event may appear either.
    EXPECT_EQ(hit(rocket, 5), 1);
    EXPECT_EQ(rocket->getCurrentAnimeName(), before) << "an exploded rocket plays nothing";
    EXPECT_EQ(fixture->missions.size(), 1u);

    // An exploded rocket plays its way back first, so the counter stays at 1 here and reaches 2
    // within 60 frames. The armed rocket above completed inside the call.
    rocket->initRocket([&armed] { ++armed; });
    EXPECT_EQ(rocket->getCurrentAnimeName(), "gi_02702_back/back");
    EXPECT_EQ(armed, 1);
    et::stepFrames(60);
    EXPECT_EQ(armed, 2);
    EXPECT_FALSE(rocket->isExploded());
    EXPECT_EQ(rocket->getCount(), 5);
    // Re-arming must leave no registered action behind, or an old one would run at the next
    // explosion.
    EXPECT_EQ(rocket->getActionCount(), 0u);
}

TEST_F(PomuGimmickRocketCandyTest, TheRocketSkillOnlyCompletes)
{
    PomuGimmickRocketCandy* rocket = place(2705);
    int done = 0;
    rocket->playActiveSkillAnime(401, 0, [&done] { ++done; }, 0, 0);
    EXPECT_EQ(done, 1);
    // The counter stays at 1: for this skill the completion is not run within the call.
    rocket->playActiveSkillAnime(402, 0, [&done] { ++done; }, 0, 0);
    EXPECT_EQ(done, 1) << "other skills play the delete-over effect and keep the completion";
    int loop = 1;
    EXPECT_EQ(rocket->getAnmName(PomuBase::DELETE_OVER, loop),
              "ef_use_item_over_rocketcandy/ef_use_item_over_rocket_5");
}

TEST_F(PomuGimmickRocketCandyTest, ATaiyakiIdlesOnceThenJumpsToItsCell)
{
    auto* taiyaki = static_cast<PomuGimmickTaiyaki*>(PomuGimmick::createWithGimmickId(5181));
    board->at(0, 0)->addGimmick(taiyaki);
    // Moves the taiyaki from one cell to the other before any motion plays, as the board's own
    // data has to be settled first; playMoveAnime then brings the picture to the new cell.
    board->at(0, 0)->setInnerGimmick(nullptr);
    board->at(2, 2)->addGimmick(taiyaki);
    int done = 0;
    taiyaki->playMoveAnime([&done] { ++done; }, 0, 20);
    EXPECT_TRUE(taiyaki->isMoving());
    EXPECT_EQ(taiyaki->getCurrentAnimeName(), "gi_05181_wait/wait");
    // The idle motion runs once before the jump, and the completion belongs to the landing, so it
    // is still open here.
    et::stepFrames(31);
    EXPECT_EQ(taiyaki->getCurrentAnimeName(), "gi_05181_act/jump");
    EXPECT_EQ(done, 0);
    et::stepFrames(25);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(taiyaki->isMoving());
    EXPECT_EQ(taiyaki->getMainPlayer()->getPosition(), PomuCellIndex::getPosition(2, 2));
    // Steps well past the landing to show that the completion does not run a second time.
    et::stepFrames(60);
    EXPECT_EQ(done, 1);

    taiyaki->playMoveAnime([&done] { ++done; }, 10, 20);
    // Called before any frame has passed, so the move ends early and its completion runs within
    // this call.
    taiyaki->doPropellerPomulingCallback(nullptr);
    EXPECT_EQ(done, 2) << "a propeller Pomuling ends the move";
    EXPECT_FALSE(taiyaki->isMoving());
}

TEST_F(PomuGimmickRocketCandyTest, AJumpWithoutGivenFramesLastsAsLongAsItsMotion)
{
    // The taiyaki's data: a short idle and a jump of twelve frames.
    const std::string project = R"({ "cellMaps": [], "animePacks": [
        { "name": "gi_05181_wait", "parts": [ { "name": "root", "type": "null" } ],
          "animations": [ { "name": "wait", "fps": 60, "frameCount": 6 } ] },
        { "name": "gi_05181_act", "parts": [ { "name": "root", "type": "null" } ],
          "animations": [ { "name": "jump", "fps": 60, "frameCount": 12 } ] } ] })";
    pomutest::TempDir files;
    std::ofstream(files.file("gi_05181.ssbp")) << project;
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    ASSERT_EQ(resources->addData(files.file("gi_05181.ssbp")), "gi_05181") << resources->getLastError();

    struct Case {
        // With 0 move frames the jump takes the motion's own length, 12 frames in the data above;
        // a given 20 replaces it.
        int moveFrames, landsAfter;
    };
    for (const Case& c : {Case{0, 12}, Case{20, 20}}) {
        auto* taiyaki = static_cast<PomuGimmickTaiyaki*>(PomuGimmick::createWithGimmickId(5181));
        engine::RefPtr<PomuGimmick> keep = taiyaki;
        board->at(2, 2)->addGimmick(taiyaki);
        int done = 0;
        taiyaki->playMoveAnime([&done] { ++done; }, 0, c.moveFrames);
        // Waits for the jump by name because the idle comes first; the frames counted below then
        // start with the jump.
        ASSERT_TRUE(et::runUntil([&] { return taiyaki->getCurrentAnimeName() == "gi_05181_act/jump"; }, 30))
            << c.moveFrames;
        // Checks a window around the landing: for 12 frames, still open after 10 and done after
        // 14; for 20, after 18 and 22.
        et::stepFrames(c.landsAfter - 2);
        EXPECT_EQ(done, 0) << c.moveFrames;
        et::stepFrames(4);
        EXPECT_EQ(done, 1) << c.moveFrames;
        EXPECT_EQ(taiyaki->getMainPlayer()->getPosition(), PomuCellIndex::getPosition(2, 2)) << c.moveFrames;
        // Both cases use the same cell, so it is emptied and the node removed before the next
        // taiyaki is placed.
        board->at(2, 2)->setInnerGimmick(nullptr);
        taiyaki->removeFromParent();
    }
    resources->removeAllData();
}

TEST_F(PomuGimmickRocketCandyTest, EveryTaiyakiCountsAsTheFirstKind)
{
    auto* taiyaki = PomuGimmick::createWithGimmickId(5182);
    board->at(0, 0)->addGimmick(taiyaki);
    // Deletion takes a taiyaki out of its cell, unlike a rocket, so a reference keeps the object
    // alive through the checks.
    engine::RefPtr<PomuGimmick> keep = taiyaki;
    int done = 0;
    taiyaki->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    // Created as 5182 but counted as 5180, both in the decremented ids and in the mission event.
    EXPECT_EQ(fixture->decremented(), std::vector<int>({5180}));
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 5180);
    EXPECT_EQ(board->at(0, 0)->getInnerGimmick(), nullptr);
}

TEST_F(PomuGimmickRocketCandyTest, EachTapBesideTheRocketCountsItDownOnceAndTheFifthExplodesIt)
{
    // o borders both pieces of the group: still one hit per move.
    drawBesideGroup();
    // The qualified name reaches the fixture's template that this class's own place hides; it puts
    // the rocket beside the group instead of on the top cell.
    engine::RefPtr<PomuGimmickRocketCandy> rocket = GimmickBoardTest::place<PomuGimmickRocketCandy>(2701);
    for (int count = 4; count >= 1; --count) {
        EXPECT_EQ(tapGroup(), 1);
        EXPECT_EQ(rocket->getCount(), count);
        EXPECT_FALSE(rocket->isExploded());
        // A rocket takes one hit per move, so each further tap needs a new move. The loop also
        // ends with one, which readies the fifth tap.
        nextMove();
    }
    EXPECT_TRUE(fixture->decremented().empty());
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_TRUE(rocket->isExploded());
    EXPECT_EQ(fixture->decremented(), std::vector<int>({2701}));
}

} // namespace
