/*
 * Plays the puzzle window's three items through a real window, board and scripted server, checking
 * the order of target choice, purchase, effect and use request. A test starts a stage, waits for
 * the board, touches an item button and then a piece; an item neither held nor free goes through a
 * buy offer first. The window's item state ties the tests together: 0 is idle, 1 waits for a
 * target, 2 waits for the purchase's reply and 3 applies the item. While it is not 0 the board is
 * expected to stay in its item status, so ordinary taps make no move. Results are read from the
 * shared player data, game data and game log, and from the requests the server recorded.
 */
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/GameInfo.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/MapInfo.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/PuzzleItemAskDialog.h"
#include "Dialog/Stage/PuzzleItemUseDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Master/CommodityMast.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/DialogAnswer.h"
#include "support/PuzzleWindowTest.h"
#include "support/SoundLog.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace et = engine::testing;
using pomutest::BUY_COMMODITY_PATH;
using pomutest::USE_COMMODITY_PATH;

namespace {

// Looked up on each call, so a test that runs start() several times keeps no pointer from an
// earlier pass.
PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

// A part whose state cannot be read counts as not shown, so false means either hidden or absent.
bool shown(AnimationPlayer* player, const std::string& part)
{
    ss::PartState state;
    return player->getPartState(state, part) && state.visible;
}

// Adds the item steps to the window fixture. The dialog lookups search the node tree anew on each
// call, because the dialogs come and go while frames are stepped.
class MainWndItemTest : public pomutest::PuzzleWindowTest {
protected:
    // The dialog hangs under the puzzle player, not under the window. One that is closing is still
    // returned until it leaves its parent; after that the name finds nothing and the cast of null
    // gives null.
    [[nodiscard]] PuzzleItemUseDialog* useDialog() const
    {
        return dynamic_cast<PuzzleItemUseDialog*>(wnd->getPuzzlePlayer()->getChildByName("item_use_dialog"));
    }
    [[nodiscard]] PuzzleItemAskDialog* askDialog() const
    {
        // Offers that are closing are passed over, so while an old offer fades out the result is
        // its successor or null. Tests that expect a second offer depend on this.
        for (engine::Node* child : wnd->getChildren())
            if (auto* d = dynamic_cast<PuzzleItemAskDialog*>(child); d != nullptr && !d->isClosing())
                return d;
        return nullptr;
    }
    // Buttons count from 1 and match the commodities in order: button 1 is 401, button 2 is 402
    // and button 3 is 403.
    void tapItem(int number) { tapButton(footer(), "button_puzzle_item_puzzle_i_" + std::to_string(number)); }
    // The first open dialog of a kind under the running scene, or null.
    template <typename T> static T* findOpen()
    {
        return pomutest::openDialogIn<T>(engine::Director::getInstance()->getRunningScene());
    }
    // The message dialog on the dialog layer, or null.
    static CommonDialog* message() { return findOpen<CommonDialog>(); }
    // Frames until the piece has landed (its pop-up ended).
    [[nodiscard]] bool landed(PomuBase* piece) const
    {
        // The raw piece pointer is read on each check, so the piece must stay alive for the whole
        // wait.
        return until([piece] { return !piece->isCallbackPending(); }, "the piece landed");
    }
    // The item of the number chosen, then another item button touched: the item-use dialog under the board
    // takes that touch as its cancel and begins to close. Its dialog, held.
    engine::RefPtr<PuzzleItemUseDialog> chooseAndBeginToCancel(int number)
    {
        tapItem(number);
        EXPECT_EQ(wnd->getItemUseState(), 1);
        // Held by reference so that callers can still ask the dialog for its parent and result
        // after the window has removed it.
        engine::RefPtr<PuzzleItemUseDialog> use(useDialog());
        EXPECT_NE(use, nullptr);
        // A function that returns a value cannot use the ASSERT macros, so failures here are only
        // recorded, and each later use of the dialog guards against null itself.
        EXPECT_TRUE(use != nullptr && until([&use] { return use->isTapable(); }, "the item-use dialog open"));
        // Picks a different button within 1 to 3: 1 gives 2, 2 gives 3 and 3 wraps round to 1.
        tapItem(number % 3 + 1);
        EXPECT_TRUE(use != nullptr && use->isClosing()) << "the touch began the dialog's cancel";
        EXPECT_EQ(use != nullptr ? use->getResultCode() : E_RESULT_OK, E_RESULT_CANCEL);
        return use;
    }
};

TEST_F(MainWndItemTest, WithNoneHeldTheBuyOfferOpensAndTheBoughtItemIsAppliedCountedAndSentWithoutWaiting)
{
    // The reply grants one 402 and sets the coins to 4700. Using the item at once takes the count
    // from 1 back to 0, which is why the test later expects none held but a changed coin balance.
    server.on(BUY_COMMODITY_PATH, pomuserver::Reply(R"({"coin": 4700, "itemData": [{"commodityId": 402, "number": 1}]})"));
    start(Setup{});
    ASSERT_TRUE(ready());
    EXPECT_FALSE(wnd->getItemBadgePlayers().at(2)->isVisible()) << "none held: no count badge";

    tapItem(2);
    ASSERT_EQ(wnd->getItemUseState(), 1) << "the snow drum waits for its target";
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_ITEM);
    ASSERT_NE(useDialog(), nullptr);
    ASSERT_EQ(wnd->getSelectedItem()->commodityId, 402);
    // There is no wait for the item-use dialog to become tapable here. chooseAndBeginToCancel does
    // wait, and there the same kind of touch is taken as a cancel.
    tapItem(1);
    EXPECT_EQ(wnd->getSelectedItem()->commodityId, 402) << "another item button does nothing meanwhile";

    // The piece is held because the drum removes pieces from the board while the test is still
    // running.
    engine::RefPtr<PomuBase> target(pieceAt(2, 2));
    tap(target.get());
    ASSERT_TRUE(until([this] { return askDialog() != nullptr && askDialog()->isTapable(); }, "the buy offer"));
    EXPECT_EQ(wnd->getItemUseState(), 1);
    EXPECT_TRUE(useDialog()->getTouchCancelDisable()) << "the item-use dialog holds still under the offer";
    EXPECT_EQ(requests(BUY_COMMODITY_PATH), 0u);
    // Closing with the OK result stands in for pressing the buy button; the window acts on the
    // result code.
    askDialog()->close(E_RESULT_OK);

    // The use request follows the purchase, so once it has been seen both requests can be checked
    // together.
    ASSERT_TRUE(until([this] { return requests(USE_COMMODITY_PATH) == 1; }, "the use request"));
    EXPECT_EQ(requests(BUY_COMMODITY_PATH), 1u);
    EXPECT_EQ(lastField(BUY_COMMODITY_PATH, "commodityId"), 402);
    EXPECT_EQ(lastField(USE_COMMODITY_PATH, "commodityId"), 402);
    EXPECT_EQ(lastField(USE_COMMODITY_PATH, "freeItemFlg"), 0);
    EXPECT_EQ(me()->getItemNum(402), 0) << "the bought one is used";
    EXPECT_EQ(me()->getCoin(), 4700);
    ASSERT_TRUE(ready());
    EXPECT_EQ(wnd->getItemUseState(), 0);
    EXPECT_GT(GameManager::getInstance()->getGameData()->getScore(), 0) << "the drum deleted around the tapped piece";
    EXPECT_EQ(GameManager::getInstance()->getGameData()->getUseTapCount(), 0) << "an item is no tap";
    EXPECT_EQ(GameManager::getInstance()->getGameLogData()->getItemUseCount(402), 1);
}

// Covers the overlap of two inputs: the dialog has already recorded a cancel when the target is
// touched. The target wins, and the item is used up as if no cancel had begun. All three items are
// tried, since each runs its own effect.
TEST_F(MainWndItemTest, ACancelWhoseCloseBeganBeforeTheTargetTapChangesNothingAndTheBoardTakesNoTapUntilTheItemEnds)
{
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        Setup setup;
        // Exactly one is held, for example 402 when number is 2, so no offer opens and the count
        // must end at 0.
        setup.heldItems = {{400 + number, 1}};
        start(setup);
        ASSERT_TRUE(ready());
        ASSERT_TRUE(landed(pieceAt(2, 2)));
        const engine::RefPtr<PuzzleItemUseDialog> use = chooseAndBeginToCancel(number);
        touchPiece(pieceAt(2, 2));
        ASSERT_EQ(wnd->getItemUseState(), 3) << "the target is taken while the dialog closes";
        // Capturing starts after the target has been taken, so the count covers just the touches
        // made while the item runs.
        et::CustomEventCapture moves({EventName::EVENT_MATRIX_TAP_BEGIN});
        int frames = 0;
        // Frames 0 to 10 run whatever the state, so the touches at frames 2 and 10 both happen.
        // After that the loop goes on until the item ends, with 600 frames as the limit for one
        // that never does.
        for (; frames < 600 && (frames <= 10 || wnd->getItemUseState() != 0); ++frames) {
            // The pair at (0, 0) and (1, 0) would make a move.
            if (frames == 2 || frames == 10)
                touchPiece(pieceAt(1, 0));
            et::stepFrames(1);
            // The state is read again after the step, because the item may have ended in that very
            // frame, and then the board is free to leave its item status.
            if (wnd->getItemUseState() != 0) {
                ASSERT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_ITEM) << "frame " << frames;
            }
        }
        EXPECT_EQ(use->getParent(), nullptr) << "the dialog is gone";
        EXPECT_EQ(moves.count(EventName::EVENT_MATRIX_TAP_BEGIN), 0) << "no move while the item runs";
        ASSERT_TRUE(ready());
        EXPECT_EQ(GameManager::getInstance()->getGameData()->getUseTapCount(), 0);
        EXPECT_EQ(GameManager::getInstance()->getGameLogData()->getItemUseCount(400 + number), 1);
        EXPECT_EQ(me()->getItemNum(400 + number), 0);
        EXPECT_FALSE(completionPending()) << "the item's move has ended when the board takes taps";
    }
}

TEST_F(MainWndItemTest, AnItemCancelledAfterItsTargetWasTappedForThePurchaseWaitsForTheOfferAndHoldsItsTarget)
{
    // The item-use dialog's cancel begins, then the piece at (0, 0) is tapped without the item held: the buy
    // offer opens and the dialog's cancel lands under it. Bought, the item goes to that piece, which the board
    // keeps while the purchase's reply is on its way; declined, the item ends.
    for (const bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "bought" : "declined");
        start(Setup{});
        ASSERT_TRUE(ready());
        ASSERT_TRUE(landed(pieceAt(0, 0)));
        const engine::RefPtr<PuzzleItemUseDialog> use = chooseAndBeginToCancel(2);
        const engine::RefPtr<PomuBase> target(pieceAt(0, 0));
        touchPiece(target.get());
        ASSERT_TRUE(until([this] { return askDialog() != nullptr && askDialog()->isTapable(); }, "the buy offer"));
        // From here the offer stands alone: the item-use dialog has gone with a cancel result, yet
        // state 1 and the item status must outlast it, because the target was already chosen.
        ASSERT_TRUE(until([&use] { return use->getParent() == nullptr; }, "the item-use dialog's close"));
        EXPECT_EQ(wnd->getItemUseState(), 1);
        EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_ITEM) << "the cancel came after the target";
        et::CustomEventCapture moves({EventName::EVENT_MATRIX_TAP_BEGIN});
        if (!buy) {
            askDialog()->close(E_RESULT_CANCEL);
            ASSERT_TRUE(ready()) << "nothing is left to cancel the item with: it ends";
            EXPECT_EQ(wnd->getItemUseState(), 0);
            // The target is readable whatever the board did with it, since the test holds a
            // reference.
            EXPECT_NE(target->getCurrentAnimeType(), PomuBase::UNSELECTABLE) << "the guide stopped";
            EXPECT_EQ(requests(BUY_COMMODITY_PATH), 0u);
            continue;
        }
        server.on(BUY_COMMODITY_PATH, pomuserver::Reply(R"({"itemData": [{"commodityId": 402, "number": 1}]})"));
        // Holding the reply back stretches the purchase over many frames. Otherwise state 2 could
        // pass before the test had a chance to touch the board during it.
        server.holdReplies();
        askDialog()->close(E_RESULT_OK);
        ASSERT_TRUE(until([this] { return requests(BUY_COMMODITY_PATH) == 1; }, "the purchase"));
        // Touches the neighbour at frames 0, 10, 20, 30, 40 and 50. The pair at (0, 0) and (1, 0)
        // is a valid move, so a single touch getting through would remove the target before the
        // item reached it.
        for (int frame = 0; frame < 60; ++frame) {
            // The other half of the pair would take the target with it.
            if (frame % 10 == 0)
                touchPiece(pieceAt(1, 0));
            et::stepFrames(1);
            ASSERT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_ITEM) << "frame " << frame;
        }
        EXPECT_TRUE(board()->isOnBoard(target.get())) << "the board keeps the target for the item";
        EXPECT_EQ(wnd->getItemUseState(), 2);
        server.releaseReplies();
        ASSERT_TRUE(until([this] { return wnd->getItemUseState() == 3; }, "the purchase's reply"));
        // Compares identity, not position: the item must go to the very piece that was touched
        // before the purchase.
        EXPECT_EQ(wnd->getItemTarget(), target.get());
        ASSERT_TRUE(ready());
        EXPECT_TRUE(until([this] { return requests(USE_COMMODITY_PATH) == 1; }, "the use request"));
        EXPECT_FALSE(board()->isOnBoard(target.get())) << "the drum took its target";
        EXPECT_EQ(moves.count(EventName::EVENT_MATRIX_TAP_BEGIN), 0);
        EXPECT_EQ(GameManager::getInstance()->getGameLogData()->getItemUseCount(402), 1);
        EXPECT_EQ(me()->getItemNum(402), 0);
    }
}

TEST_F(MainWndItemTest, AFreeItemIsUsedWithoutACountTheServerIsToldItWasFreeAndTheFreeBadgeGoes)
{
    Setup setup;
    setup.freeItems = {401};
    start(setup);
    ASSERT_TRUE(ready());
    // Free items are indexed from 0 while buttons count from 1, so index 0 belongs to button 1 and
    // commodity 401.
    EXPECT_TRUE(wnd->isFreeItem(0));
    wnd->updatePuzzleItemButton(); // every part made (see below)
    EXPECT_TRUE(shown(footer(), "badge_item_free_1"));
    tapItem(1);
    ASSERT_EQ(wnd->getItemUseState(), 1);
    EXPECT_EQ(wnd->getFreeItemIndex(), 0);
    tap(2, 2);
    ASSERT_TRUE(until([this] { return requests(USE_COMMODITY_PATH) == 1; }, "the use request"));
    EXPECT_EQ(lastField(USE_COMMODITY_PATH, "freeItemFlg"), 1);
    EXPECT_EQ(requests(BUY_COMMODITY_PATH), 0u) << "no offer";
    EXPECT_FALSE(wnd->isFreeItem(0));
    // None was held to begin with, and a free use must leave that 0 alone and not count it down.
    EXPECT_EQ(me()->getItemNum(401), 0);
    ASSERT_TRUE(ready());
    ASSERT_TRUE(until([this] { return useDialog() == nullptr; }, "the item-use dialog closing"));
    et::stepFrames(2);
    wnd->updatePuzzleItemButton(); // every part made (see above)
    EXPECT_FALSE(shown(footer(), "badge_item_free_1")) << "the free badge is gone";
}

// Follows one count through two updates: 3 held, 2 as soon as the target is tapped, then 7 from
// the reply. The reply's number replaces the local one; adding it would give 9.
TEST_F(MainWndItemTest, TheUseRepliesItemCountsReplaceTheHeldCountsWhenItLands)
{
    server.on(USE_COMMODITY_PATH, pomuserver::Reply(R"({"itemData": [{"commodityId": 403, "number": 7}]})"));
    Setup setup;
    setup.heldItems = {{403, 3}};
    start(setup);
    ASSERT_TRUE(ready());
    tapItem(3);
    tap(2, 2);
    EXPECT_EQ(me()->getItemNum(403), 2) << "used at once, before any reply";
    ASSERT_TRUE(until([] { return me()->getItemNum(403) == 7; }, "the reply's count"));
    ASSERT_TRUE(ready());
    EXPECT_TRUE(wnd->getItemBadgePlayers().at(3)->isVisible());
}

TEST_F(MainWndItemTest, ASuspendedShopWhileBuyingClosesTheOfferOnlyAndThePlayGoesOn)
{
    // Both codes must lead to the same outcome, so the whole sequence is repeated with each as the
    // purchase's result.
    for (int code : {10027, 10030}) {
        SCOPED_TRACE(code);
        server.on(BUY_COMMODITY_PATH, pomuserver::Reply("{}", code));
        start(Setup{});
        ASSERT_TRUE(ready());
        tapItem(2);
        tap(2, 2);
        ASSERT_TRUE(until([this] { return askDialog() != nullptr && askDialog()->isTapable(); }, "the buy offer"));
        askDialog()->close(E_RESULT_OK);
        ASSERT_TRUE(until([] { return message() != nullptr && message()->isTapable(); }, "the suspension message"));
        message()->close(E_RESULT_OK);
        // A fixed number of frames, because the next checks are about things that must not happen,
        // such as the window closing or a use request being sent. There is no event to wait for.
        et::stepFrames(30);
        EXPECT_FALSE(wnd->isClosing()) << "the window stays";
        EXPECT_EQ(wnd->getItemUseState(), 1) << "back to the choice of a target";
        ASSERT_NE(useDialog(), nullptr);
        EXPECT_FALSE(useDialog()->getTouchCancelDisable()) << "the item can be cancelled again";
        EXPECT_EQ(requests(USE_COMMODITY_PATH), 0u);
        // The item is still waiting for a target at this point. It has to be cancelled before the
        // board can become ready again.
        useDialog()->close(E_RESULT_CANCEL);
        ASSERT_TRUE(ready()) << "the play goes on";
        EXPECT_EQ(wnd->getItemUseState(), 0);
    }
}

// Each row pairs a map type with the purchase path expected for it, an error code and the notice
// that should follow. After the notice the player is back at a fresh offer, with nothing spent on
// the board.
TEST_F(MainWndItemTest, AnItemTheServerRefusesToSellTellsWhyIsNotAppliedAndTheOfferComesBack)
{
    struct Case {
        MapInfo::EMapType map;
        const char* buyPath;
        int code;
        const char* title; // of the message; null: the event-ended notice
    };
    const Case cases[] = {
        {MapInfo::FEST, "/eventFes/fesBuyCommodity", 12002, "LS_TEXT_FEST_TERM_END"},
        {MapInfo::FEST, "/eventFes/fesBuyCommodity", 12003, "LS_TEXT_FEST_TERM_END"},
        {MapInfo::FEST, "/eventFes/fesBuyCommodity", 12004, "LS_TEXT_FES_BAN"},
        {MapInfo::SUGOROKU, "/eventSugoroku/sugorokuBuyCommodity", 17001, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The body grants a 402 even though the code reports a refusal. The later check for 0 held
        // therefore shows that the body of a refused purchase is not applied.
        server.on(c.buyPath, pomuserver::Reply(R"({"itemData": [{"commodityId": 402, "number": 1}]})", c.code));
        // Three rows share one path, so the wait below is for one request more than before this
        // row, not for a fixed total.
        const size_t bought = requests(c.buyPath);
        start(Setup{});
        GameData* data = GameManager::getInstance()->getGameData();
        // The map type is set after start() and before the purchase, since it decides which path
        // the purchase is sent to.
        data->setLastMapType(c.map);
        data->setLastStageId(1);
        data->setLastEventId("ev");
        ASSERT_TRUE(ready());
        tapItem(2);
        tap(2, 2);
        ASSERT_TRUE(until([this] { return askDialog() != nullptr && askDialog()->isTapable(); }, "the buy offer"));
        // Keeping the first offer alive also keeps its address from being reused, so a different
        // pointer later is certain to be a new dialog.
        engine::RefPtr<PuzzleItemAskDialog> offer(askDialog());
        offer->close(E_RESULT_OK);
        ASSERT_TRUE(until([this, &c, bought] { return requests(c.buyPath) == bought + 1; }, "the purchase"));
        // The two notices are different classes; the common base is enough to close whichever one
        // appeared.
        BaseDialog* notice = nullptr;
        if (c.title != nullptr) {
            ASSERT_TRUE(until([] { return message() != nullptr && message()->isTapable(); }, "the refusal's message"));
            EXPECT_EQ(message()->getTitle(), getLocalizedString(c.title));
            notice = message();
        } else {
            ASSERT_TRUE(until([] { return findOpen<EventEndDialog>() != nullptr; }, "the event-ended notice"));
            notice = findOpen<EventEndDialog>();
        }
        EXPECT_EQ(me()->getItemNum(402), 0);
        EXPECT_EQ(data->getScore(), 0) << "nothing applied";
        EXPECT_EQ(GameManager::getInstance()->getGameLogData()->getItemUseCount(402), 0);
        notice->close(E_RESULT_OK);
        ASSERT_TRUE(until([this, &offer] { return askDialog() != nullptr && askDialog() != offer.get(); },
                          "the offer again"));
        EXPECT_EQ(wnd->getItemUseState(), 1);
        EXPECT_FALSE(wnd->isClosing());
        askDialog()->close(E_RESULT_CANCEL);
        // While an offer is open the item-use dialog refuses to be cancelled by touch. The lock
        // coming off is the sign that the offer has finished and the item itself can be cancelled.
        ASSERT_TRUE(until([this] { return !useDialog()->getTouchCancelDisable(); }, "the offer closing"));
        useDialog()->close(E_RESULT_CANCEL);
        ASSERT_TRUE(ready()) << "the play goes on";
        EXPECT_EQ(requests(USE_COMMODITY_PATH), 0u);
        // The game data is shared between passes, so the map type is put back once the row is
        // done.
        data->setLastMapType(MapInfo::NORMAL);
    }
}

// Cancelling goes back one level at a time. The first cancel drops the offer but keeps state 1 and
// the item status; the second drops the item and returns the state to 0. No purchase may be sent
// on either step.
TEST_F(MainWndItemTest, CancellingTheOfferReturnsToTheTargetChoiceAndCancellingTheItemReturnsTheBoardToTaps)
{
    start(Setup{});
    ASSERT_TRUE(ready());
    tapItem(1);
    tap(2, 2);
    ASSERT_TRUE(until([this] { return askDialog() != nullptr && askDialog()->isTapable(); }, "the buy offer"));
    askDialog()->close(E_RESULT_CANCEL);
    ASSERT_TRUE(until([this] { return !useDialog()->getTouchCancelDisable(); }, "the offer closing"));
    EXPECT_EQ(wnd->getItemUseState(), 1);
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_ITEM);
    EXPECT_FALSE(useDialog()->getTouchCancelDisable());
    useDialog()->close(E_RESULT_CANCEL);
    ASSERT_TRUE(ready());
    EXPECT_EQ(wnd->getItemUseState(), 0);
    EXPECT_EQ(requests(BUY_COMMODITY_PATH), 0u);
}

TEST_F(MainWndItemTest, TheRainbowDrumHandsItsTargetToTheBoardBetweenFrames21And22OfItsEffect)
{
    Setup setup;
    setup.heldItems = {{403, 1}};
    start(setup);
    ASSERT_TRUE(ready());
    // A project written by the test gives the effect a known length of 40 frames, long enough to
    // hold both the first part up to frame 21 and the second from frame 22.
    const std::string path = dir.file("ef_puzzle_item.ssbp");
    pomutest::writeUiProject(path, {pomutest::UiPack("ef_item_b3-all", {}, {pomutest::UiAnime("item_b3-all", 40)})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    // The project is registered under its file name without the extension. Any data already under
    // that name is removed first, so that the window plays the one written here.
    resources->removeData("ef_puzzle_item");
    ASSERT_EQ(resources->addData(path), "ef_puzzle_item") << resources->getLastError();
    pomutest::SoundLog sounds;
    // Effect 77 marks the moment the board is called for this drum. The whole log is searched, so
    // other sounds before or after it do not matter.
    auto heard = [&sounds] {
        const std::vector<int> effects = sounds.effects();
        return std::find(effects.begin(), effects.end(), 77) != effects.end();
    };
    tapItem(3);
    tap(2, 2);
    AnimationPlayer* effect = wnd->getEffectPlayer();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPlayAnimeName(), "ef_item_b3-all/item_b3-all");
    int lastFirstPartFrame = 0;
    for (int i = 0; i < 240 && !heard(); ++i) {
        // The frame is read before the step, so when the loop ends it holds the last frame seen
        // before the sound was heard. The player is fetched again each time, as it is after the
        // loop, in case the window has changed it.
        lastFirstPartFrame = wnd->getEffectPlayer()->getFrameNo();
        et::stepFrames(1);
    }
    ASSERT_TRUE(heard()) << "the board call and its sound";
    EXPECT_EQ(lastFirstPartFrame, 21) << "the first part plays to frame 21";
    effect = wnd->getEffectPlayer();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPlayAnimeName(), "ef_item_b3-all/item_b3-all");
    EXPECT_GE(effect->getFrameNo(), 22) << "the second part goes on from frame 22";
    // One frame of slack: the second part may already have advanced once in the step that made the
    // board call.
    EXPECT_LE(effect->getFrameNo(), 23);
    EXPECT_EQ(me()->getItemNum(403), 0);
    ASSERT_TRUE(ready());
    EXPECT_EQ(wnd->getItemUseState(), 0);
}

// The same hand-over as for the rainbow drum, but timed by counting frames instead of reading the
// effect's position; effect 76 marks this drum's board call.
TEST_F(MainWndItemTest, TheSnowDrumHandsItsTargetToTheBoard28FramesAfterItsEffectStarts)
{
    Setup setup;
    setup.heldItems = {{402, 1}};
    start(setup);
    ASSERT_TRUE(ready());
    pomutest::SoundLog sounds;
    auto heard = [&sounds] {
        const std::vector<int> effects = sounds.effects();
        return std::find(effects.begin(), effects.end(), 76) != effects.end();
    };
    tapItem(2);
    tap(2, 2);
    int frames = 0;
    // The log is checked before each step, so frames is the number of steps needed until the sound
    // was there. The accepted range of 28 to 30 leaves two frames of slack, and 120 stops a run in
    // which it never comes.
    while (frames < 120 && !heard()) {
        et::stepFrames(1);
        ++frames;
    }
    ASSERT_TRUE(heard()) << "the board call and its sound";
    EXPECT_GE(frames, 28);
    EXPECT_LE(frames, 30);
    ASSERT_TRUE(ready());
}

TEST_F(MainWndItemTest, TooFewCoinsForTheOfferOpenTheCoinShopAndTheOfferComesBackWhenTheShopCloses)
{
    start(Setup{});
    ASSERT_TRUE(ready());
    // With 100 coins against a price of 300, accepting the offer must lead to the shop before any
    // request is sent.
    me()->setCoin(100); // the snow drum costs 300 coins
    tapItem(2);
    tap(2, 2);
    ASSERT_TRUE(until([this] { return askDialog() != nullptr && askDialog()->isTapable(); }, "the buy offer"));
    engine::RefPtr<PuzzleItemAskDialog> first(askDialog());
    first->close(E_RESULT_OK);
    CoinShopDialog* shop = nullptr;
    // The search runs over the window's own children and leaves its find in shop, which the test
    // goes on using after the wait. As with the offers, a shop that is closing is passed over.
    ASSERT_TRUE(until(
        [this, &shop] {
            for (engine::Node* child : wnd->getChildren())
                if (auto* d = dynamic_cast<CoinShopDialog*>(child); d != nullptr && !d->isClosing())
                    shop = d;
            return shop != nullptr && shop->isTapable();
        },
        "the coin shop"));
    EXPECT_EQ(requests(BUY_COMMODITY_PATH), 0u) << "nothing is bought without the coins";
    shop->close(E_RESULT_CANCEL);
    ASSERT_TRUE(until([this, &first] { return askDialog() != nullptr && askDialog() != first.get(); }, "the offer again"));
    EXPECT_EQ(wnd->getItemUseState(), 1);
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_ITEM);
}

// The price in force is fixed per offer, so a sale that starts meanwhile needs a new dialog: 300
// in the first, 200 in the second. The footer badges must change along with it.
TEST_F(MainWndItemTest, ASaleBeginningWhileTheOfferIsOpenReopensItAtTheSalePriceWithTheSaleBadges)
{
    start(Setup{});
    ASSERT_TRUE(ready());
    tapItem(2);
    tap(2, 2);
    ASSERT_TRUE(until([this] { return askDialog() != nullptr && askDialog()->isTapable(); }, "the buy offer"));
    engine::RefPtr<PuzzleItemAskDialog> first(askDialog());
    EXPECT_EQ(first->getPriceInForce(), 300);
    GameInfo::getInstance()->addSaleEventData(1, 0, std::numeric_limits<int64_t>::max() / 2, 6, 1, 0, "", 0);
    // The reopen result is neither a purchase nor a cancel: the window must open another offer
    // while the item keeps waiting in state 1.
    first->close(E_RESULT_REOPEN); // the offer saw the sale begin at its buy button
    ASSERT_TRUE(until([this, &first] { return askDialog() != nullptr && askDialog() != first.get(); }, "the offer again"));
    EXPECT_EQ(askDialog()->getPriceInForce(), 200) << "the sale price";
    EXPECT_EQ(requests(BUY_COMMODITY_PATH), 0u) << "nothing bought at the old price";
    EXPECT_EQ(wnd->getItemUseState(), 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(shown(footer(), "ui_badge_sale_" + std::to_string(i))) << i;
    // The sale list lives in a singleton and would otherwise change prices for tests that run
    // later.
    GameInfo::getInstance()->clearSaleEventDataList();
}

TEST_F(MainWndItemTest, AnItemButtonDoesNothingWhileTheBoardIsBusyAndHidesWhenTheStageDoesNotAllowIt)
{
    Setup setup;
    setup.itemsAllowed = false;
    start(setup);
    ASSERT_TRUE(ready());
    // Placeholder art makes each part on its first lookup and forgets the parts' shown flags then: the second
    // build finds every part made.
    wnd->updatePuzzleItemButton();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(shown(footer(), "button_puzzle_item_puzzle_i_" + std::to_string(i)));
        EXPECT_FALSE(shown(footer(), "badge_item_badge_item_" + std::to_string(i)));
    }
    EXPECT_TRUE(wnd->getItemBadgePlayers().empty());
    board()->setGameStatus(PomuMatrix::GAME_STATUS_MOVE);
    // The button is hidden on this stage, so the method behind it is called directly. State 0
    // afterwards means that no item use was begun.
    wnd->useItem(1);
    EXPECT_EQ(wnd->getItemUseState(), 0);
    // The status was forced by hand, so it is returned to waiting by hand as well.
    board()->setGameStatus(PomuMatrix::GAME_STATUS_WAIT);
}

TEST_F(MainWndItemTest, TheDrumsGuideOnlyDeletableOrdinaryPiecesAndADarkPieceIsRefused)
{
    // A chocolate (G, a gimmick the handbell would ring) stands at (4, 0).
    Setup setup;
    setup.heldItems = {{402, 1}};
    // Positions are (column, row) with row 0 at the top: the G ending the first line is (4, 0),
    // and the first two letters, a and a, are (0, 0) and (1, 0).
    setup.board = R"(
aabcG
cdeab
dbcde
bcdea
cdeab
)";
    start(setup);
    ASSERT_TRUE(ready());
    tapItem(2);
    PomuBase* chocolate = pieceAt(4, 0);
    ASSERT_NE(chocolate, nullptr);
    // Gimmick ids and commodity ids are separate numberings: 401 here is the chocolate, while
    // commodity 401 is the handbell.
    ASSERT_EQ(chocolate->getGimmickId(), 401);
    EXPECT_EQ(chocolate->getCurrentAnimeType(), PomuBase::UNSELECTABLE);
    EXPECT_NE(pieceAt(0, 0)->getCurrentAnimeType(), PomuBase::UNSELECTABLE);
    // A refused tap must cost nothing. The item stays in state 1 for another choice, and the count
    // is still 1 because it is taken off only when a target is accepted.
    tap(chocolate);
    EXPECT_EQ(wnd->getItemUseState(), 1) << "refused";
    EXPECT_EQ(me()->getItemNum(402), 1);
}

TEST_F(MainWndItemTest, TheHandbellGuideLeavesGimmicksAndPiecesLightButNeverAHoleAndRingsTheTappedGimmick)
{
    // A chocolate (G) at (4, 0) and a hole (#) at (4, 1).
    Setup setup;
    setup.heldItems = {{401, 2}};
    setup.board = R"(
aabcG
cdea#
dbcde
bcdea
cdeab
)";
    start(setup);
    ASSERT_TRUE(ready());
    tapItem(1);
    ASSERT_EQ(wnd->getItemUseState(), 1);
    engine::RefPtr<PomuBase> chocolate(pieceAt(4, 0));
    PomuBase* hole = pieceAt(4, 1);
    ASSERT_NE(hole, nullptr);
    ASSERT_EQ(hole->getGimmickId(), 101);
    EXPECT_NE(chocolate->getCurrentAnimeType(), PomuBase::UNSELECTABLE);
    EXPECT_NE(pieceAt(2, 2)->getCurrentAnimeType(), PomuBase::UNSELECTABLE);
    // The refusal leaves the handbell active, so the tap on the chocolate below needs no second
    // touch of the item button.
    tap(hole);
    EXPECT_EQ(wnd->getItemUseState(), 1) << "a hole is no handbell target";

    tap(chocolate.get());
    // With the item held, the state goes from 1 straight to 3; state 2 belongs to a purchase. The
    // count drops from 2 to 1 in the same step.
    EXPECT_EQ(wnd->getItemUseState(), 3);
    EXPECT_EQ(me()->getItemNum(401), 1) << "held: used at once, no offer";
    ASSERT_TRUE(ready());
    // The test still holds the old chocolate, so a different pointer at (4, 0) can only mean that
    // the piece there has changed.
    EXPECT_NE(pieceAt(4, 0), chocolate.get()) << "the handbell rang the chocolate";
    ASSERT_TRUE(until([this] { return requests(USE_COMMODITY_PATH) == 1; }, "the use request"));
    EXPECT_EQ(lastField(USE_COMMODITY_PATH, "commodityId"), 401);
    EXPECT_EQ(GameManager::getInstance()->getGameData()->getUseTapCount(), 0);
}

} // namespace
