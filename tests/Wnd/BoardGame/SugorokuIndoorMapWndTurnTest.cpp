// The board-game turn driven through the engine against the local game server: the dice button sends the
// roll, the server's reply is replayed as a walk square by square with the squares' dialogs, the goal and the
// correction to where the server put the piece.

#include "BoardGameFixture.h"

#include "Dialog/BoardGame/SugorokuGoalRewardListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "UI/UIManager.h"
#include "support/PartTouch.h"

#include <algorithm>

namespace boardtest {
namespace {

using TurnTest = BoardGameTest;

// Squares of the next lap are numbered on past the goal at 25. From 22 a roll of 6 takes 23, 24,
// 25, then 27, 28, 29, which is six steps because 26 is the same spot as 25. Square 29 is square
// 29 - 25 = 4 of the new lap, where the server put the piece, so the final correction changes the
// number without moving the icon.
TEST_F(TurnTest, PassingTheGoalWalksToItShowsTheGoalListThenWalksOnAndStandsWhereTheServerPutThePiece)
{
    SugorokuIndoorMapWnd* map = openBoard(info(22));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMyIconBlock(), 22);
    server.on(INFO, pomuserver::Reply(info(4, 4, R"(,"diceResult":6,"isPassingGoal":1,"blockTypeResult":5,
        "sugorokuRewardList":[{"rewardType":6,"commodityId":512,"paramId":0,"amount":30}])",
                                           1, 1)));
    // Opening the window may play sounds of its own, so the record is emptied here and the count
    // below covers this turn alone.
    sounds->clear();
    tapDice(map);
    const std::vector<std::string> turn = playTurn(map);
    // 26 shares the goal's spot and takes no step.
    EXPECT_EQ(turn, (std::vector<std::string>{"walk 23", "walk 24", "walk 25", "SugorokuGoalRewardListDialog",
                                              "walk 27", "walk 28", "walk 29"}));
    EXPECT_EQ(map->getMyIconBlock(), 4) << "brought back into the lap, with no further walk";
    const std::vector<int> effects = sounds->effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 6), 6) << "one step a square, none onto the start";
    // Opening the board asks with status 1 and the roll asks with status 2. The list therefore
    // also shows that a turn costs one request, with no second fetch after the walk.
    EXPECT_EQ(intsSent(INFO, "dispStatus"), (std::vector<int>{1, 2}));
    EXPECT_EQ(intsSent(INFO, "commodityId").back(), 7000);
    EXPECT_EQ(map->getMyIconPlayer()->getPosition(), map->getIconPosition(4));
    // The offset centres the piece but is kept between -510 and 0 so that the board's edges are
    // not passed: a computed 40 becomes 0 and a computed -600 becomes -510.
    const float target = std::clamp(
        UIManager::getInstance()->getCenterY() - map->getIconPosition(4).y - 776.0f, -510.0f, 0.0f);
    EXPECT_FLOAT_EQ(map->getScrollView()->getContentOffset().y, target) << "the board scrolled to the piece";
    EXPECT_TRUE(map->isTapable());
    // A shown reward stays in the list with a negative type as its mark, so front() is still valid
    // here and the entry is not shown a second time.
    EXPECT_LT(SugorokuInfo::getInstance()->getSugorokuData().getSugorokuRewardList().front()->getRewardType(),
              0)
        << "shown once";
}

// Each reply is one that cannot be replayed on screen, yet the server has already counted the
// roll. The window must skip dice and walk but still take over the new square and the dice left.
// The roll of 2147483647 is the largest 32-bit int, so adding it to square 10 would overflow, and
// a walk to square 1000000000 would not end in any useful time.
TEST_F(TurnTest, ARollWithoutADieToReplayOrAPlaceToShowItNeitherAnimatesNorWalksAndLeavesTheWindowTappable)
{
    const struct
    {
        const char* name;
        int dice;
        bool dicePlace;
        int blockId;
    } cases[] = {{"no die in the reply", 0, true, 13},
                 {"no place for the dice on the map", 3, false, 13},
                 {"a roll no die shows", 2147483647, true, 13},
                 {"a square off the board", 3, true, 1000000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (wnd)
            wnd->removeFromParent();
        // The window reads its layout when it is made, so the file is written before openBoard.
        // Writing it in each round also gives the third case its dice place back after the second
        // has gone without.
        writeMenuFile(c.dicePlace);
        server.clearRecords();
        SugorokuIndoorMapWnd* map = openBoard(info(10));
        ASSERT_NE(map, nullptr);
        server.on(INFO, pomuserver::Reply(info(c.blockId, 4, R"(,"diceResult":)" + std::to_string(c.dice))));
        sounds->clear();
        tapDice(map);
        // The opening request and the roll make two. The records were cleared before the window
        // was opened, so the count starts anew in each case.
        ASSERT_TRUE(stepUntil([this] { return server.requestCount(INFO) == 2; }));
        ASSERT_TRUE(stepUntilIdle());
        // The checks below are about things that must not happen. The extra frames give a wrongly
        // started roll or walk the time to show itself.
        et::stepFrames(40);
        EXPECT_FALSE(map->isBusy());
        EXPECT_TRUE(map->isTapable());
        EXPECT_TRUE(map->getWalkedSquares().empty());
        const std::vector<int> effects = sounds->effects();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), 159), 0) << "no dice rolled on screen";
        // What the server holds still shows: the dice left and where the piece stands.
        EXPECT_EQ(map->getMyIconBlock(), c.blockId);
        EXPECT_EQ(pomutest::partNumber(map->getMapPlayer()->playerOfPart("menu_sugoroku_dice_count"),
                                       "num_set_right_sugoroku_num_dic_2"),
                  4);
    }
}

// The event id is cleared after the window is open, so the opening request has gone out and stays
// the only one counted. The window must get over a missing reply by itself: if it stayed busy, no
// later answer would free it.
TEST_F(TurnTest, ARollThatSendsNothingMovesNothing)
{
    SugorokuIndoorMapWnd* map = openBoard(info(10));
    ASSERT_NE(map, nullptr);
    // Without an event the client sends nothing and answers at once without a reply.
    manager->getGameData()->setLastEventId("");
    tapDice(map);
    // There is no request or dialog to wait for, so a fixed number of frames is stepped instead.
    et::stepFrames(40);
    EXPECT_EQ(server.requestCount(INFO), 1u);
    EXPECT_FALSE(map->isBusy());
    EXPECT_TRUE(map->isTapable());
    EXPECT_EQ(map->getMyIconBlock(), 10);
}

// The reply carries result code 17001 together with a body that moves the piece to 12 and leaves 4
// dice. Nothing of that body may be taken over: the info keeps 5 dice and square 10. The window
// stays open until the notice is answered, and only then closes with 409.
TEST_F(TurnTest, AnEndedEventShowsItsNoticeThenTheWindowClosesWith409AndTheBoardStaysAsItWas)
{
    SugorokuIndoorMapWnd* map = openBoard(info(10, 5));
    ASSERT_NE(map, nullptr);
    server.on(INFO, pomuserver::Reply(info(12, 4, R"(,"diceResult":2)"), 17001));
    tapDice(map);
    EventEndDialog* ended = nullptr;
    // The predicate also stores the dialog it finds, so the pointer is ready for the answer below
    // once the wait succeeds.
    ASSERT_TRUE(stepUntil([&] { return (ended = front<EventEndDialog>(map)) != nullptr; }));
    EXPECT_EQ(SugorokuInfo::getInstance()->getDiceNum(), 5);
    EXPECT_EQ(SugorokuInfo::getInstance()->getSugorokuData().getBlockId(), 10);
    EXPECT_EQ(map->getMyIconBlock(), 10);
    EXPECT_TRUE(closeCodes.empty());
    answer(ended, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(409)});
}

// Part 6 is the witness for the redraw: it shows a stop square on the first map and a point square
// on the second. It is sampled on each step of the walk and once shortly after the notice, which
// pins when the redraw starts and that the walk waits for its end.
TEST_F(TurnTest, AGoalOntoTheSecondMapTellsItAndRedrawsTheBoardSquareBySquareBeforeTheWalkGoesOn)
{
    SugorokuIndoorMapWnd* map = openBoard(info(22));
    ASSERT_NE(map, nullptr);
    const auto cell = [map](int part) {
        return pomutest::partCellName(map->getBoardPlayer(), commonutil::partName("ma_sugoroku_space_clover_%d", part));
    };
    ASSERT_EQ(cell(6), "ma_sugoroku_space_stop") << "the first map's stop square";
    server.on(INFO, pomuserver::Reply(info(4, 4, R"(,"diceResult":6,"isPassingGoal":1,"blockTypeResult":5)", 2, 1)));
    tapDice(map);
    std::vector<std::string> shown;
    std::vector<std::string> redrawnOnWalk;
    std::string soonAfterTheNotice;
    size_t walked = 0;
    // The turn is driven by hand here because the cell has to be read at the moment each step
    // appears, which a list of finished steps could not tell.
    ASSERT_TRUE(stepUntil([&] {
        // Several squares may have been added since the last call, so the loop catches up with all
        // of them and keeps both lists in step.
        for (; walked < map->getWalkedSquares().size(); ++walked) {
            shown.push_back("walk " + std::to_string(map->getWalkedSquares()[walked]));
            redrawnOnWalk.push_back(cell(6));
        }
        if (BaseWnd* dialog = openDialog(map)) {
            if (dialog->isTapable() && !dialog->isClosing()) {
                // The name is taken before the dialog is closed. Afterwards the code looks at the
                // stored name and no longer at the dialog, which may be gone after the next
                // frames.
                shown.push_back(className(*dialog));
                dialog->close(E_RESULT_OK);
                if (shown.back() == "SugorokuOpenSecondMapDialog") {
                    et::stepFrames(30);
                    soonAfterTheNotice = cell(6);
                }
            }
            return false;
        }
        // Before the roll starts the window is idle as well, so an empty list must not count as
        // the end of the turn.
        return !shown.empty() && !map->isBusy() && map->isTapable();
    }));
    EXPECT_EQ(soonAfterTheNotice, "ma_sugoroku_space_stop") << "its seventh square is not drawn yet";
    EXPECT_EQ(shown, (std::vector<std::string>{"walk 23", "walk 24", "walk 25", "SugorokuGoalRewardListDialog",
                                               "SugorokuOpenSecondMapDialog", "walk 27", "walk 28", "walk 29"}));
    // The size is asserted first because the indexes below rely on it: steps 0 to 2 are squares 23
    // to 25 and step 3 is 27, the first one after the notice.
    ASSERT_EQ(redrawnOnWalk.size(), 6u);
    EXPECT_EQ(redrawnOnWalk[2], "ma_sugoroku_space_stop") << "the first map up to the goal";
    EXPECT_EQ(redrawnOnWalk[3], "ma_sugoroku_space_point") << "the second map drawn whole before the walk goes on";
    EXPECT_EQ(map->getShownBoardMapId(), 2);
}

// Each case opens a new window on its start square, gives the roll one prepared reply and compares
// the whole order of steps and dialogs. A reward or stage shown twice, or at the wrong moment,
// therefore fails as clearly as a missing one.
TEST_F(TurnTest, EachSquareKindShowsItsDialogsOnTheWalkAndEveryRewardOnce)
{
    struct Case
    {
        const char* name;
        int start;
        std::string reply;
        std::vector<std::string> shown;
    };
    // One shared point reward serves several squares, so the dialog that shows it depends on the
    // square's kind: stop and bonus squares use the point list, while the random square that drew
    // type 3 uses the reward list.
    const std::string point =
        R"("sugorokuRewardList":[{"rewardType":2,"commodityId":7010,"paramId":0,"amount":20}])";
    // The numbers of a reply must agree with each other. Retreat: 10 + 3 = 13, then 2 back gives
    // 11, the blockId sent. Advance: 10 + 1 + 2 = 13. A stop square cuts the roll short: from 5 a
    // 4 would reach 9, but the piece stays on 7. After a rolled goal the steps count on as 27 and
    // up, whereas after an advance over the goal they are counted in the new lap, as 2 and 3.
    const Case cases[] = {
        {"an advance square before the goal: its notice, the goal, then from the start square on",
         20,
         info(3, 4, R"(,"diceResult":3,"isPassingGoal":1,"blockTypeResult":4,"advanceBlockNum":5)"),
         {"walk 21", "walk 22", "walk 23", "SugorokuDiceNormalDialog", "walk 24", "walk 25",
          "SugorokuGoalRewardListDialog", "walk 2", "walk 3"}},
        {"a stop square halts the piece there: its points, then its stage",
         5,
         info(7, 4, R"(,"diceResult":4,"isPassingGoal":0,"blockTypeResult":9,"stopStageId":1001,)" + point),
         {"walk 6", "walk 7", "SugorokuPointGetListDialog", "SugorokuStageInfoDialog"}},
        {"a stop square past the goal: the goal, on into the next lap, its points and its stage once",
         22,
         info(2, 4, R"(,"diceResult":6,"isPassingGoal":1,"blockTypeResult":9,"stopStageId":1001,)" + point),
         {"walk 23", "walk 24", "walk 25", "SugorokuGoalRewardListDialog", "walk 27", "SugorokuPointGetListDialog",
          "SugorokuStageInfoDialog"}},
        {"a stop stage past the goal on a square of no stage: the stage after the lap's correction",
         22,
         info(4, 4, R"(,"diceResult":6,"isPassingGoal":1,"blockTypeResult":5,"stopStageId":1001)"),
         {"walk 23", "walk 24", "walk 25", "SugorokuGoalRewardListDialog", "walk 27", "walk 28", "walk 29",
          "SugorokuStageInfoDialog"}},
        {"a bonus square past the goal: its points and its stage once, none after the lap's correction",
         22,
         info(4, 4, R"(,"diceResult":6,"isPassingGoal":1,"blockTypeResult":6,"stopStageId":1001,)" + point),
         {"walk 23", "walk 24", "walk 25", "SugorokuGoalRewardListDialog", "walk 27", "walk 28", "walk 29",
          "SugorokuPointGetListDialog", "SugorokuStageInfoDialog"}},
        {"a retreat square walks the piece back step by step",
         10,
         info(11, 4, R"(,"diceResult":3,"isPassingGoal":0,"blockTypeResult":8,"retreatBlockNum":2)"),
         {"walk 11", "walk 12", "walk 13", "SugorokuDiceNormalDialog", "walk 12", "walk 11"}},
        {"a letter square shows its text",
         10,
         info(12, 4, R"(,"diceResult":2,"isPassingGoal":0,"blockTypeResult":7)"),
         {"walk 11", "walk 12", "PomukorogashiResultDialog"}},
        {"a random square shows the result it drew",
         10,
         info(14, 4,
              R"(,"diceResult":4,"isPassingGoal":0,"blockTypeResult":0,"randomBlockTypeResult":3,
             "randomBlockId":14,)" +
                  point),
         {"walk 11", "walk 12", "walk 13", "walk 14", "SugorokuRewardGetListDialog"}},
        {"an advance onto a stop square: the points once, then the stage after the last walk",
         10,
         info(13, 4,
              R"(,"diceResult":1,"isPassingGoal":0,"blockTypeResult":4,"advanceBlockNum":2,
             "stopStageId":1001,)" +
                  point),
         {"walk 11", "SugorokuDiceNormalDialog", "SugorokuPointGetListDialog", "walk 12", "walk 13",
          "SugorokuStageInfoDialog"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (wnd)
            wnd->removeFromParent();
        SugorokuIndoorMapWnd* map = openBoard(info(c.start));
        ASSERT_NE(map, nullptr);
        server.on(INFO, pomuserver::Reply(c.reply));
        tapDice(map);
        EXPECT_EQ(playTurn(map), c.shown);
        // The icon is compared with the info the reply left behind, so each case also checks that
        // the walk and its correction end on the server's square, for example 29 brought back to
        // 4.
        EXPECT_EQ(map->getMyIconBlock(), SugorokuInfo::getInstance()->getSugorokuData().getBlockId());
        EXPECT_TRUE(closeCodes.empty());
    }
}

} // namespace
} // namespace boardtest
