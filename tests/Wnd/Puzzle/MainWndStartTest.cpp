/*
 * Plays stage 1 with a start tutorial that brings its own board, and checks that the real play
 * then begins from nothing on the stage's board. The tutorial's rows go to the fixture before the
 * window opens, one guided tap ends the tutorial, and the counters are read before and after the
 * first real move.
 */
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/TutorialManager.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/PuzzleWindowTest.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

// Stage 1's start tutorial 6001 brings a board of its own: a pair of character 3 (lotted index 2) at (0, 0)
// and (1, 0), the only cells its step lets be tapped.
const char* const PRESET_TUTORIAL = R"("MastTutorial": [
  {"tutorialId": 6001, "type": 1, "trigger": 2, "stage": 1, "nextId": 0}],
 "MastTutorialStageSet": [
  {"tutorialId": 6001, "gimmickId": 1, "pomuIndex": 2, "leftIndex": 0, "rightIndex": 0, "type": 1},
  {"tutorialId": 6001, "gimmickId": 1, "pomuIndex": 2, "leftIndex": 1, "rightIndex": 0, "type": 1}], )";

class MainWndStartTest : public pomutest::PuzzleWindowTest {
};

TEST_F(MainWndStartTest, AStartTutorialWithItsOwnBoardPlaysOnItAndThePlayStartsAfreshOnTheStagesBoard)
{
    Setup setup;
    setup.extraMaster = PRESET_TUTORIAL;
    start(setup);
    ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL)) << "the tutorial's step restricts its board";
    ASSERT_NE(pieceAt(0, 0), nullptr);
    EXPECT_EQ(pieceAt(0, 0)->getPomuId(), 3) << "the tutorial's own board, not the stage's";
    EXPECT_EQ(pieceAt(1, 0)->getPomuId(), 3);

    // Held, since the tap can take the piece off the board while it is still being handled.
    engine::RefPtr<PomuBase> guided(pieceAt(0, 0));
    tap(guided.get());
    // One tap is enough: 6001 is the only tutorial row and its nextId is 0.
    ASSERT_TRUE(until([] { return !TutorialManager::getInstance()->isPlaying(); }, "the tutorial's end"));
    ASSERT_TRUE(ready()) << "the play starts after the tutorial";
    EXPECT_TRUE(wnd->isTapable());
    ASSERT_NE(pieceAt(0, 0), nullptr);
    EXPECT_EQ(pieceAt(0, 0)->getPomuId(), 1) << "the stage's own pair of lotted kind 0";
    EXPECT_EQ(pieceAt(1, 0)->getPomuId(), 1);
    const GameData* data = GameManager::getInstance()->getGameData();
    // Had the guided tap been carried over, these would read 1 used and 9 left instead of 0 and
    // 10.
    EXPECT_EQ(data->getUseTapCount(), 0) << "the tutorial's tap is no move of the play";
    EXPECT_EQ(data->getScore(), 0);
    EXPECT_EQ(data->getResidualTapCount(), 10);
    EXPECT_FALSE(data->getGameRule().getMissionDataList().empty()) << "the stage's rule is kept";
    EXPECT_EQ(data->getMissionResidualCount(0), 30);

    // The same cell now counts as a move, so the board takes real taps again.
    tap(0, 0);
    ASSERT_TRUE(until([data] { return data->getUseTapCount() == 1; }, "a move of the play"));
    EXPECT_TRUE(ready());
}

} // namespace
