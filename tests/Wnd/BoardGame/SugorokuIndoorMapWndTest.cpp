// The board-game map window as the map scene makes it after the board-game info reply: its squares, counters,
// friends and chest, its buttons and the dialogs they lead to, its time left, the video die and the special
// dice, driven through the engine against the local game server.

#include "BoardGameFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/IronSourceManager.h"
#include "Dialog/BoardGame/SugorokuDiceMaxDialog.h"
#include "Dialog/BoardGame/SugorokuDiceShopDialog.h"
#include "Dialog/BoardGame/SugorokuDiceSpDialog.h"
#include "Dialog/BoardGame/SugorokuItemListDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "Dialog/Sugoroku/SugorokuStageInfoDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/EventAreaMissionButton.h"
#include "support/PartTouch.h"

#include "engine/Label.h"

#include <filesystem>
#include <fstream>

namespace boardtest {
namespace {

using pomutest::partCellName;
using pomutest::partNumber;

// Opens the map window from an info reply and reads back what it shows; the helpers here turn a
// square, the days left and a friend entry into plain strings. Tests that need other tables or
// events load them before openBoard, since the window is built from what is loaded at that moment.
// Tests that compare several starting states take the previous window down through wnd before they
// open the next. Taps and dialog answers then drive the window, and the code it closes with is
// collected in closeCodes.
class BoardWndTest : public BoardGameTest
{
  protected:
    // Visibility is asked before the cell name, so a square that is not drawn reads "<hidden>"
    // whatever cell its part holds. The part number is the one on the board's artwork, not the
    // block id: block 2 is read with part 1.
    static std::string square(SugorokuIndoorMapWnd* map, int part)
    {
        AnimationPlayer* board = map->getBoardPlayer();
        if (!visible(board, commonutil::partName("ma_sugoroku_space_clover_%d", part)))
            return "<hidden>";
        return partCellName(board, commonutil::partName("ma_sugoroku_space_clover_%d", part));
    }
    static std::string daysText(SugorokuIndoorMapWnd* map)
    {
        AnimationPlayer* button = map->getMissionButton().getButton();
        AnimationPartSprite* part = button ? button->spriteOfPart("num_time_num_time_event_1") : nullptr;
        auto* label = part ? dynamic_cast<engine::Label*>(part->getChildByName("ttflabel")) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // Builds one entry of sugorokuFriendList by plain concatenation. The id is not escaped, so it
    // must hold no quote or backslash; the ids used here are of the form F-1.
    static std::string friendJson(const std::string& id, int boardMapId, int blockId, int lap = 1)
    {
        return R"({"playerId":")" + id + R"(","sugorokuLap":)" + std::to_string(lap) +
               R"(,"currentBoardMapId":)" + std::to_string(boardMapId) + R"(,"currentBlockId":)" +
               std::to_string(blockId) + "}";
    }
};

// Block n is read at part n - 1, so block 8 with amount 2 is checked at part 7 as minus2. Block 7
// has an amount without a cell and leaves part 6 hidden. Block 19 is a stop square that falls on
// the same part, and the part staying hidden proves that the later square does not redraw it.
// Reward 999 and type 42 show that an unknown reward or kind hides its part too. The two rewards
// of 1101 differ by paramId alone, 22 giving c_2 and 101 giving f_1.
TEST_F(BoardWndTest, EachSquareShowsTheCellOfItsKindAndTheSharedPartsKeepTheirFirstSquare)
{
    // Board map 3: one square of each kind; squares 19 and 25 share the parts of squares 7 and 1.
    addTables(
        R"({"MastEventSugorokuBoardBlock":[)" +
        boardRows(3,
                  {R"({"blockId":1,"blockType":0})", R"({"blockId":2,"blockType":3,"rewardCommodityId":101})",
                   R"({"blockId":3,"blockType":3,"rewardCommodityId":1101,"paramId":22})",
                   R"({"blockId":4,"blockType":3,"rewardCommodityId":1101,"paramId":101})",
                   R"({"blockId":5,"blockType":3,"rewardCommodityId":999})",
                   R"({"blockId":6,"blockType":4,"amount":3})", R"({"blockId":7,"blockType":4,"amount":7})",
                   R"({"blockId":8,"blockType":8,"amount":2})", R"({"blockId":9,"blockType":9})",
                   R"({"blockId":10,"blockType":10})", R"({"blockId":11,"blockType":42})",
                   R"({"blockId":12,"blockType":6})", R"({"blockId":13,"blockType":7})",
                   R"({"blockId":19,"blockType":9})"}) +
        "]}");
    SugorokuIndoorMapWnd* map = openBoard(info(1, 5, "", 3));
    ASSERT_NE(map, nullptr);
    // The n-th square (from 0) is drawn by part n, but square 0 by part 24 and square 18 by part 6.
    const std::pair<int, std::string> squares[] = {
        {24, "ma_sugoroku_space_random"},
        {1, "ma_sugoroku_space_clover"},
        {2, "ma_sugoroku_space_ga-item_c_2"},
        {3, "ma_sugoroku_space_ga-item_f_1"},
        {4, "<hidden>"},
        {5, "ma_sugoroku_space_plus3"},
        {6, "<hidden>"},
        {7, "ma_sugoroku_space_minus2"},
        {8, "ma_sugoroku_space_stop"},
        {9, "ma_sugoroku_space_ruby"},
        {10, "<hidden>"},
        {11, "ma_sugoroku_space_bonus"},
        {12, "ma_sugoroku_space_letter"},
        {13, "ma_sugoroku_space_point"},
    };
    // The part number goes into the failure message, because the loop would otherwise report the
    // same source line for all squares.
    for (const auto& [part, cell] : squares)
        EXPECT_EQ(square(map, part), cell) << "part " << part;
    EXPECT_EQ(map->getShownBoardMapId(), 3);
}

// The checks sit in fixture helpers. A fatal assertion inside a helper returns from that helper
// alone, so ASSERT_NO_FATAL_FAILURE is needed to stop the test as well. The window must be
// tappable before checkHeader presses the plus buttons.
TEST_F(BoardWndTest, TheHeaderShowsMyCountsAndItsPlusButtonsOpenTheirShops)
{
    ASSERT_NO_FATAL_FAILURE(holdHeaderCurrencies());
    SugorokuIndoorMapWnd* map = openBoard(info(10));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    ASSERT_NO_FATAL_FAILURE(checkHeader(map));
}

// One reply puts both counters over their limits: 100 dice are shown as 99, and the special dice
// add up over their kinds, 400 + 600 = 1000, shown as 999. Commodity 7000 is the normal die and is
// not part of that sum.
TEST_F(BoardWndTest, TheCountersShowAtMost99DiceAnd999SpecialDiceAndMyPieceStandsOnTheServersSquare)
{
    SugorokuIndoorMapWnd* map = openBoard(info(
        9, 100, R"(,"sugorokuItemList":[{"commodityId":7000,"amount":100},{"commodityId":7001,"amount":400},
                   {"commodityId":7006,"amount":600}])"));
    ASSERT_NE(map, nullptr);
    AnimationPlayer* count = map->getMapPlayer()->playerOfPart("menu_sugoroku_dice_count");
    EXPECT_EQ(partNumber(count, "num_set_right_sugoroku_num_dic_1"), 99);
    EXPECT_EQ(partNumber(count, "num_set_right_sugoroku_num_dic_2"), 99);
    EXPECT_EQ(partNumber(map->getMapPlayer()->playerOfPart("button_sugoroku_dice_sp_1"),
                         "num_set_right_num_3digit_1"),
              999);
    EXPECT_EQ(map->getMyIconBlock(), 9);
    // My icon is a child of the board player, so its position is in the board's own coordinates
    // and it moves along when the board is scrolled. Moving it to another parent would make
    // getIconPosition the wrong measure.
    EXPECT_EQ(map->getMyIconPlayer()->getPosition(), map->getIconPosition(9));
    EXPECT_EQ(map->getMyIconPlayer()->getParent(), map->getBoardPlayer());
    EXPECT_EQ(map->getMyIconPlayer()->getPlayAnimeName(), "ma_user_icon_myself_sugoroku/wait_myself");
}

// Times are in milliseconds. An end 500 ms ago still counts as running and an end 1000 ms ago
// counts as over, so the two middle cases pin the limit from both sides.
TEST_F(BoardWndTest, TheEventEndsAtCreationOnlyASecondPastItsEndAndAnEndedEventTurnsItsButtonsOff)
{
    const struct
    {
        int64_t endFromNow;
        bool ended;
    } cases[] = {{7 * DAY, false}, {-500, false}, {-1000, true}, {-60'000, true}};
    // The ended flag is decided when the window is made, so a new end time needs a new window. The
    // old one is removed first and the events are loaded before openBoard.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endFromNow);
        if (wnd)
            wnd->removeFromParent();
        loadEvents(NOW + c.endFromNow);
        SugorokuIndoorMapWnd* map = openBoard(info(3));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->isEventEnded(), c.ended);
        EXPECT_EQ(visible(map->getMapPlayer(), "ui_txt_event_end_map"), c.ended);
        // The dice button belongs to a player nested in the map player, so it is looked up in two
        // steps, while the stage button hangs on the map player itself. Both must follow the ended
        // flag.
        AnimationPartSprite* dice =
            map->getMapPlayer()->playerOfPart("anm_sugoroku_main_dice")->getButton("button_sugoroku_dice");
        ASSERT_NE(dice, nullptr);
        EXPECT_EQ(dice->isEnabledButton(), !c.ended);
        EXPECT_EQ(map->getMapPlayer()->getButton("button_sugoroku_stage_1")->isEnabledButton(), !c.ended);
    }
}

// The limit counts friends, not icons. Thirteen friends from my map and two from farther away make
// 15. Icons are counted by square: square 4 holds three friends, squares 6 to 15 hold one each,
// and squares 20 and 21 add two, which gives 1 + 10 + 2 = 13 icons.
TEST_F(BoardWndTest, FriendsOfTheNearestBoardMapsStandOnTheirSquaresFifteenAtMostOneIconASquare)
{
    // Thirteen friends on my board map (three of them on square 4), one three maps away, two four maps away;
    // then me and a stranger, who are never drawn.
    std::string list;
    // Friends 1 to 3 go to square 4 and friend n above that goes to square n + 2, so friend 4
    // stands on 6 and friend 13 on 15. No other square is shared, which keeps the icon count
    // predictable.
    for (int n = 1; n <= 13; ++n) {
        const std::string id = "F-" + std::to_string(n);
        maptest::addFriend(id, 1);
        list += (list.empty() ? "" : ",") + friendJson(id, 1, n <= 3 ? 4 : n + 2);
    }
    for (const auto& [id, mapId, block] : std::vector<std::tuple<std::string, int, int>>{
             {"F-20", 4, 20}, {"F-21", 5, 21}, {"F-22", 5, 22}, {"P-1", 1, 23}, {"X-1", 1, 24}}) {
        // P-1 and X-1 are sent in the reply but not registered as friends, so the window has to
        // leave them out by itself. They share my board map, so distance cannot be what excludes
        // them.
        if (id[0] == 'F')
            maptest::addFriend(id, 1);
        list += "," + friendJson(id, mapId, block);
    }
    SugorokuIndoorMapWnd* map = openBoard(info(1, 5, R"(,"sugorokuFriendList":[)" + list + "]"));
    ASSERT_NE(map, nullptr);
    std::vector<std::string> drawn;
    for (const auto& [block, group] : map->getFriendGroups())
        for (const SugorokuFriendData& entry : group)
            drawn.push_back(entry.getPlayerId());
    EXPECT_EQ(drawn.size(), 15u);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "F-20"), drawn.end())
        << "three maps away, with room left";
    // F-21 and F-22 are both four maps away and compete for the last place. The one that comes
    // first in the reply gets it.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "F-21"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "F-22"), drawn.end()) << "the sixteenth";
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "P-1"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "X-1"), drawn.end());
    // A group shares one icon, and the group's size picks its animation: three friends on square 4
    // give wait_friend-3. The call to at() throws if the square has no icon, which fails the test.
    AnimationPlayer* three = map->getFriendIconPlayers().at(4);
    EXPECT_EQ(three->getPlayAnimeName(), "ma_user_icon_friends_sugoroku/wait_friend-3");
    EXPECT_EQ(three->getPosition(), map->getIconPosition(4));
    EXPECT_EQ(map->getFriendIconPlayers().size(), 13u);
}

// The number on the chest is the laps still to go, not the lap of the reward: with two laps done
// and the next reward at three it shows 3 - 2 = 1. With ten laps done there is no next reward, so
// the chest holds still in its end animation and partNumber gives -1.
TEST_F(BoardWndTest, TheChestShowsTheNextLapRewardAndItsLapsOrStandsOpenWhenNoneIsLeft)
{
    // Two laps: the rubies of three laps are next; ten laps: every reward is behind me.
    SugorokuIndoorMapWnd* map = openBoard(info(3, 5, "", 1, 2));
    ASSERT_NE(map, nullptr);
    AnimationPlayer* chest = map->getTreasurePlayer();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getPlayAnimeName(), "ma_sugoroku_treasure/wait");
    EXPECT_EQ(partNumber(chest, "num_set_right_num_2digit_1"), 1);
    EXPECT_TRUE(visible(chest, "ui_gifticon_dummy"));
    // The reward parts exclude each other. Checking the hidden ones as well catches a chest that
    // shows a second reward picture on top of the right one.
    EXPECT_FALSE(visible(chest, "ch_0000_r"));
    EXPECT_FALSE(visible(chest, "ui_medal_0000"));
    EXPECT_FALSE(visible(map->getBoardPlayer(), "treasurechest"));

    wnd->removeFromParent();
    map = openBoard(info(3, 5, "", 1, 10));
    ASSERT_NE(map, nullptr);
    chest = map->getTreasurePlayer();
    EXPECT_EQ(chest->getPlayAnimeName(), "ma_sugoroku_treasure/end");
    EXPECT_TRUE(chest->isPaused());
    EXPECT_EQ(partNumber(chest, "num_set_right_num_2digit_1"), -1) << "no laps to count";
}

// Walks one window through its dice states in order: none, five, ninety-nine, then a stop square.
// fetchBoard changes the held info without making a new window, so each step also proves that the
// buttons decide by the current info at the tap and not by the state at creation.
TEST_F(BoardWndTest, TheDiceButtonsLeadToTheShopTheLimitNoticeAndTheStagesOfTheBoard)
{
    SugorokuIndoorMapWnd* map = openBoard(info(3, 0));
    ASSERT_NE(map, nullptr);
    // No die: the dice button opens the shop, whose purchase refreshes the counters.
    tapDice(map);
    SugorokuDiceShopDialog* shop = front<SugorokuDiceShopDialog>(map);
    ASSERT_NE(shop, nullptr);
    // The new count of five is in place before the shop is answered, both in the server's reply
    // and in the fetched info. The counter read afterwards can show 5 only if the shop's OK makes
    // the window refresh it.
    server.on(INFO, pomuserver::Reply(info(3, 5)));
    fetchBoard(info(3, 5));
    answer(shop, E_RESULT_OK);
    AnimationPlayer* count = map->getMapPlayer()->playerOfPart("menu_sugoroku_dice_count");
    EXPECT_EQ(partNumber(count, "num_set_right_sugoroku_num_dic_2"), 5);

    // The stage button: the board's stage with the stop flag cleared; a play leaves the map with 251.
    SugorokuInfo::getInstance()->setStopStageMode(true);
    // The flag was set to true just before this tap, so finding it false afterwards proves that
    // the button clears it and that false is not merely the starting value.
    tap(map->getMapPlayer(), "button_sugoroku_stage_1");
    SugorokuStageInfoDialog* stage = nullptr;
    // This dialog is a child of the map player and not of the window, so front is not used and the
    // children are searched by type.
    for (engine::Node* child : map->getMapPlayer()->getChildren())
        if (auto* found = dynamic_cast<SugorokuStageInfoDialog*>(child))
            stage = found;
    ASSERT_NE(stage, nullptr) << "under the header";
    EXPECT_FALSE(SugorokuInfo::getInstance()->isStopStageMode());
    // Cancelling the stage dialog leaves the map open, so no close code may have arrived. The same
    // dialog answered with 251 at the end of the test does close the map.
    answer(stage, E_RESULT_CANCEL);
    EXPECT_TRUE(closeCodes.empty());

    // Ninety-nine dice: the stage button and the plus button tell the limit.
    fetchBoard(info(3, 99));
    tap(map->getMapPlayer(), "button_sugoroku_stage_1");
    ASSERT_NE(front<SugorokuDiceMaxDialog>(map), nullptr);
    answer(front<SugorokuDiceMaxDialog>(map), E_RESULT_OK);
    tap(count, "button_common_plus_ruby");
    ASSERT_NE(front<SugorokuDiceMaxDialog>(map), nullptr);
    answer(front<SugorokuDiceMaxDialog>(map), E_RESULT_OK);

    // On a stop square the dice button opens its stage with the flag set, and a shop closed for the event's
    // end closes the map.
    fetchBoard(info(7, 3, R"(,"stopStageStatus":1,"stopStageId":1001)"));
    tapDice(map);
    SugorokuStageInfoDialog* stop = nullptr;
    // The stage dialog cancelled earlier may still be among the children while it closes, so a
    // closing one is skipped; otherwise the search could return the old dialog.
    for (engine::Node* child : map->getMapPlayer()->getChildren())
        if (auto* found = dynamic_cast<SugorokuStageInfoDialog*>(child); found && !found->isClosing())
            stop = found;
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(SugorokuInfo::getInstance()->isStopStageMode());
    EXPECT_EQ(stop->getMainPlayer()->getPlayAnimeName(),
              "anm_dlg_prepare_sugoroku_bonus/dlg_prepare_bonus_1");
    answer(stop, static_cast<EResultCode>(251));
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    // Comparing the whole vector checks the code and also that the map closed once. The stage
    // dialog's 251 is handed on unchanged.
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(251)});
}

// Here the shop is answered with 409 instead of OK. The map does not refresh its counters but
// closes with the same code, which tells its owner that the event is over.
TEST_F(BoardWndTest, AShopClosedForTheEventsEndClosesTheMapWith409)
{
    SugorokuIndoorMapWnd* map = openBoard(info(3, 0));
    ASSERT_NE(map, nullptr);
    tapDice(map);
    ASSERT_NE(front<SugorokuDiceShopDialog>(map), nullptr);
    answer(front<SugorokuDiceShopDialog>(map), static_cast<EResultCode>(409));
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(409)});
}

// Part of a day is dropped: 100 days and an hour read as 100. The case of 101 days reads 99. In
// all three cases the clock cell stays hidden, since the days and the clock take turns in the same
// button.
TEST_F(BoardWndTest, TheTimeLeftShowsDaysUpTo100ThenTheClockAndTheEventEndOnce)
{
    // The day count's text, so the days it is given show.
    const std::string texts = dir.file("localized/Localized_jp");
    // An output stream does not create missing directories, so the parent has to exist before the
    // text file is opened.
    std::filesystem::create_directories(std::filesystem::path(texts).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before setCurrentLanguage loads it.
    std::ofstream(texts) << "LS_TEXT_FORMAT_REMAINING_DAY = \"%d days\";\n";
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE));
    const struct
    {
        int64_t left;
        std::string text;
    } cases[] = {{101 * DAY + HOUR, "99"}, {100 * DAY + HOUR, "100"}, {3 * DAY, "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (wnd)
            wnd->removeFromParent();
        loadEvents(NOW + c.left);
        SugorokuIndoorMapWnd* map = openBoard(info(3));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(daysText(map), c.text + " days");
        EXPECT_FALSE(map->getMissionButton().getTimeCell()->isVisible());
    }
    // The last day runs as a clock; past the end the end layer comes, once.
    loadEvents(NOW + 2 * HOUR);
    wnd->removeFromParent();
    SugorokuIndoorMapWnd* map = openBoard(info(3));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->getMissionButton().getTimeCell()->isVisible());
    // The clock's number is hours, minutes and seconds written side by side: two hours are 2, 00
    // and 00, thus 20000.
    EXPECT_EQ(map->getMissionButton().getTimeCell()->getTargetNumber(), 20000);
    EXPECT_EQ(map->getMissionButton().getEventEndLayer(), nullptr);
    // The clock is moved to half a second before the end while the window stays open. Two frames
    // are enough for the button to notice and put up its end layer.
    clock = NOW + 2 * HOUR - 500;
    et::stepFrames(2);
    AnimationPlayer* layer = map->getMissionButton().getEventEndLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPlayAnimeName(), "layout_event/event_end");
    EXPECT_FALSE(map->isEventEnded()) << "the flag is set at creation only";
    et::stepFrames(2);
    // The same pointer after two more frames proves that the layer is made once and not replaced
    // on each frame.
    EXPECT_EQ(map->getMissionButton().getEventEndLayer(), layer);
    EXPECT_TRUE(visible(map->getMissionButton().getButton(), "ui_txt_event_end"));
    // The text manager is a shared instance that outlives this test, so the day text is
    // overwritten and the language loaded again; otherwise later tests would run with it.
    std::ofstream(texts) << "LS_NONE = \"\";\n";
    LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
}

// Two flags decide the outcome: whether the video ran to its end and whether the reward callback
// came. Completed and rewarded claims with status 0 at once. Completed without reward shows a
// message and reports status 2. A failed video shows a message and still claims with status 0.
TEST_F(BoardWndTest, EachVideoOutcomeAsksForTheDieWithItsMovieStatus)
{
    const char* const BONUS = "/tapjoy/sugorokuMovieDiceBonus";
    server.on(BONUS, pomuserver::Reply(R"({"commodityId":7000,"amount":1})"));
    SugorokuIndoorMapWnd* map = openBoard(info(3));
    ASSERT_NE(map, nullptr);
    const struct
    {
        const char* name;
        bool completed;
        bool rewarded;
        std::vector<int> statuses;
        bool message;
    } cases[] = {{"rewarded", true, true, {0}, false},
                 {"watched without its reward", true, false, {2}, true},
                 {"failed: the error first, then the claim", false, false, {0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server and one window, so earlier requests are dropped here;
        // otherwise the statuses of the previous case would be compared too.
        server.clearRecords();
        IronSourceManager::getInstance()->setIsVideoReceiveReward(c.rewarded);
        map->afterPlayVideo(c.completed);
        // Some outcomes start with a message and others with the request, so the wait accepts
        // whichever comes first. Waiting for the request alone would hang on a message that nobody
        // has answered yet.
        ASSERT_TRUE(stepUntil([&] { return message() != nullptr || server.requestCount(BONUS) > 0; }));
        if (c.message) {
            ASSERT_NE(message(), nullptr);
            answer(message(), E_RESULT_OK);
        }
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(intsSent(BONUS, "movieStatus"), c.statuses);
        // Status 0 ends in a reward dialog, which has to be closed before the next case starts on
        // the same window.
        if (c.statuses.front() == 0) {
            ASSERT_TRUE(stepUntil([map] { return front<MapVideoRewardDialog>(map) != nullptr; }));
            answer(front<MapVideoRewardDialog>(map), E_RESULT_OK);
        }
    }
    // The manager is a shared instance, so its flag is put back for the tests that follow.
    IronSourceManager::getInstance()->setIsVideoReceiveReward(false);
}

// Follows one special die from the list through the confirmation to the roll. The chosen id must
// survive each step: row 2 stands for 7003, the confirmation holds 7003 and the request sends
// 7003. The piece then goes from 3 by the result 3 to 6, and the counter falls from 2 to 1.
TEST_F(BoardWndTest, ASpecialDieChosenInTheItemListRollsThatDie)
{
    SugorokuIndoorMapWnd* map = openBoard(info(
        3, 5, R"(,"sugorokuItemList":[{"commodityId":7000,"amount":5},{"commodityId":7003,"amount":2}])"));
    ASSERT_NE(map, nullptr);
    // Dialogs open on the window's origin: the window goes to the middle of the screen, so the list is on it.
    map->setPosition(375, 667);
    tap(map->getMapPlayer(), "button_sugoroku_dice_sp_1");
    auto* list = front<SugorokuItemListDialog>(map);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(stepUntil([list] { return list->isTapable(); }));
    et::stepFrames(1);
    AnimationPlayer* row = list->getDataSourcePlayer(ssize_t(2));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(visible(row, SugorokuItemListDialog::CHOICE_BUTTON));
    EXPECT_FALSE(visible(list->getDataSourcePlayer(ssize_t(0)), SugorokuItemListDialog::CHOICE_BUTTON))
        << "none held";
    pomutest::tapRowPart(row, SugorokuItemListDialog::CHOICE_BUTTON);
    auto* confirm = front<SugorokuDiceSpDialog>(list);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getCommodityId(), 7003);
    server.on(INFO, pomuserver::Reply(info(6, 5, R"(,"diceResult":3,"isPassingGoal":0,"blockTypeResult":5,
        "sugorokuItemList":[{"commodityId":7000,"amount":5},{"commodityId":7003,"amount":1}])")));
    answer(confirm, E_RESULT_OK);
    // The roll has to be under way before the dice player is looked for under its place. Its
    // animation is checked before playTurn, which runs the turn to its end. The 3 in dice_sp_3 is
    // the diceResult of the reply.
    ASSERT_TRUE(stepUntil([map] { return map->isBusy(); }));
    EXPECT_EQ(intsSent(INFO, "commodityId").back(), 7003);
    AnimationPartSprite* place = map->getMapPlayer()->spriteOfPart("dice_null");
    AnimationPlayer* dice = nullptr;
    for (engine::Node* child : place->getChildren())
        if (auto* player = dynamic_cast<AnimationPlayer*>(child))
            dice = player;
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(dice->getPlayAnimeName(), "anm_sugoroku_dice_roll_sp/dice_sp_3");
    EXPECT_EQ(playTurn(map), (std::vector<std::string>{"walk 4", "walk 5", "walk 6"}));
    EXPECT_EQ(partNumber(map->getMapPlayer()->playerOfPart("button_sugoroku_dice_sp_1"),
                         "num_set_right_num_3digit_1"),
              1);
}

// The board starts with a pending reward of 511 and the stage result brings two others. After the
// event the list holds exactly those two, in the order they were added, so the old entry is
// replaced and not appended to.
TEST_F(BoardWndTest, TheStageResultsRewardsBecomeTheBoardsPendingRewardsWhenTheResultDialogsHaveClosed)
{
    SugorokuIndoorMapWnd* map = openBoard(info(3));
    ASSERT_NE(map, nullptr);
    SugorokuData& data = SugorokuInfo::getInstance()->getSugorokuData();
    data.addSugorokuRewardData(1, 511, 0, 100);
    data.addSugorokuRewardData_result(2, 7010, 0, 30);
    data.addSugorokuRewardData_result(6, 512, 0, 5);
    // Taps are switched off by hand so that the last check proves the event switches them on
    // again. No frame is stepped after the dispatch, so the handler must do its work within that
    // call.
    map->setTapable(false);
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_RESULT);
    ASSERT_EQ(data.getSugorokuRewardList().size(), 2u);
    EXPECT_EQ(data.getSugorokuRewardList()[0]->getCommodityId(), 7010);
    EXPECT_EQ(data.getSugorokuRewardList()[1]->getRewardType(), 6);
    EXPECT_TRUE(map->isTapable());
}

} // namespace
} // namespace boardtest
