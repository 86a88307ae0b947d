// The puzzle window's in-play items: the three footer buttons with their count, sale and free badges, the
// choice of an item and its target, the buy offer when none is held, the use request sent without waiting,
// and each item's effect before the board applies it.
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/TutorialManager.h"
#include "Data/CommodityInfo.h"
#include "Data/FreeItemInfo.h"
#include "Data/GameInfo.h"
#include "Dialog/Shop/CoinLackDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/PuzzleItemAskDialog.h"
#include "Dialog/Stage/PuzzleItemUseDialog.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickBar.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Http/HttpData.h"
#include "Master/CommodityMast.h"
#include "Master/MastFormat.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/RefPtr.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int LAST_FRAME = std::numeric_limits<int>::max();
constexpr const char* PUZZLE_DATA = "ui_puzzle";
constexpr const char* ITEM_DATA = "ef_puzzle_item";
constexpr const char* ITEM_USE_DIALOG_NAME = "item_use_dialog";
constexpr const char* ITEM_SELECT_TEXT = "anm_item_select_txt/item_select_txt";
// Rows of the three items normally come from type 4 and, while the item tutorial stage plays, from
// type 41. The tutorial rows carry their own commodity ids, which is why 401 to 403 have twins in
// 411 to 413.
constexpr int ITEM_TYPE = 4;
constexpr int TUTORIAL_ITEM_TYPE = 41;
constexpr int ITEM_COUNT = 3;
constexpr int SALE_TARGET_ITEM = 6;
constexpr int ASK_DIALOG_Z = 6;
constexpr int PRICE_COIN = 10;
// Zero is a real price type here, so a missing commodity row must not be reported as 0; the buy
// offer passes -1 for it.
constexpr int PRICE_RUBY = 0;
constexpr int HANDBELL = 401;
constexpr int HANDBELL_TUTORIAL = 411;
constexpr int SNOW_DRUM = 402;
constexpr int SNOW_DRUM_TUTORIAL = 412;
constexpr int RAINBOW_DRUM = 403;
constexpr int RAINBOW_DRUM_TUTORIAL = 413;
constexpr int SE_HANDBELL = 75;
constexpr int SE_SNOW_DRUM = 76;
constexpr int SE_RAINBOW_DRUM = 77;
constexpr int EVENT_ENDED = 10902;

PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

// A missing row gives 0, which equals none of the item ids above, so applyItem takes its default
// branch and checkItemTarget its non-handbell one.
int commodityOf(const CommodityMast* row) { return row != nullptr ? row->commodityId : 0; }

bool darkened(const PomuBase* piece) { return piece->getCurrentAnimeType() == PomuBase::UNSELECTABLE; }

} // namespace

void MainWnd::initItem()
{
    // The same choice of type is made in useItem, so the free flags stored here describe the same
    // rows that a later tap selects.
    const int type = TutorialManager::getInstance()->isPlayingStageInfoAfterItem() ? TUTORIAL_ITEM_TYPE : ITEM_TYPE;
    FreeItemInfo* free = GameManager::getInstance()->getFreeItemInfo();
    for (int index = 0; index < ITEM_COUNT; ++index) {
        const CommodityMast* row = CommodityInfo::getInstance()->getCommodityMastByIndex(type, index);
        // The flag is worked out once for this window and then lives locally: applyItem clears it
        // when the free use is spent. A missing row or missing free item data simply means not
        // free.
        _freeItemFlags[index] = row != nullptr && free != nullptr && free->getValidFreeItemData(row->commodityId) != nullptr;
    }
    // Registered before the buttons are built, because updatePuzzleItemButton ends by dispatching
    // this very event and that first dispatch fills in the counts. Badge keys run from 1 to 3
    // while updateItem takes an index from 0, hence the minus one.
    getEventManager().addListener(EventName::EVENT_UPDATE_ITEM, [this](engine::EventCustom*) {
        for (const auto& [number, badge] : _itemBadgePlayers)
            updateItem(number - 1, false);
    });
    updatePuzzleItemButton();
}

bool MainWnd::isFreeItem(int index) const
{
    // Looks up with find because operator[] would insert an entry and cannot be used in a const
    // method. An index with no entry counts as not free.
    const auto it = _freeItemFlags.find(index);
    return it != _freeItemFlags.end() && it->second;
}

// --- the buttons ---------------------------------------------------------------------------------------

void MainWnd::updatePuzzleItemButton()
{
    // This method runs again whenever an item dialog completes or the offer is reopened, so the
    // buttons of the previous round are first taken out of the window's list by pointer identity.
    // Erasing may drop the last reference to a sprite, so the raw pointers are not to be used
    // after this loop.
    for (AnimationPartSprite* sprite : _itemButtonSprites)
        _buttons.erase(std::remove_if(_buttons.begin(), _buttons.end(),
                                      [sprite](const engine::RefPtr<AnimationPartSprite>& b) { return b.get() == sprite; }),
                       _buttons.end());
    _itemButtonSprites.clear();
    if (_footerPlayer != nullptr) {
        const GameData* data = GameManager::getInstance()->getGameData();
        for (int i = 1; i <= ITEM_COUNT; ++i) {
            const std::string button = MastFormat::format("button_puzzle_item_puzzle_i_%d", i);
            const std::string badge = MastFormat::format("badge_item_badge_item_%d", i);
            _itemButtonSprites.push_back(
                makeButton(_footerPlayer, button, [this, i](AnimationPartSprite*) { useItem(i); }, true, false));
            // On a dojo map all three items are allowed; elsewhere the last stage id decides for
            // each button number. A button that is not allowed also has its sale and free badges
            // hidden.
            const bool allowed =
                data->isDojoMap() || GameManager::getInstance()->isPuzzleItemUsable(data->getLastStageId(), i);
            _footerPlayer->setPartVisible(button, allowed);
            _footerPlayer->setPartVisible(badge, allowed);
            if (allowed) {
                // emplace leaves an existing entry alone, so a rebuild keeps the badge player
                // first recorded. An item that was never allowed has no entry, and updateItem
                // returns early for it.
                _itemBadgePlayers.emplace(i, _footerPlayer->playerOfPart(badge));
                _footerPlayer->setPartVisible(MastFormat::format("ui_badge_sale_%d", i), _itemSaleOpen);
                _footerPlayer->setPartVisible(MastFormat::format("badge_item_free_%d", i), isFreeItem(i - 1));
            } else {
                _footerPlayer->setPartVisible(MastFormat::format("ui_badge_sale_%d", i), false);
                _footerPlayer->setPartVisible(MastFormat::format("badge_item_free_%d", i), false);
            }
        }
    }
    // Rebuilding sets only visibility; the numbers are refreshed by the listener from initItem,
    // which walks the badge players recorded above.
    EventManager::dispatch(EventName::EVENT_UPDATE_ITEM);
}

void MainWnd::updateItem(int index, bool tutorial)
{
    // Converts the zero-based index to the badge key: index 0 is the badge of button 1.
    const auto it = _itemBadgePlayers.find(index + 1);
    if (it == _itemBadgePlayers.end() || it->second == nullptr)
        return;
    AnimationPlayer* badge = it->second;
    const CommodityMast* row = CommodityInfo::getInstance()->getCommodityMastByIndex(ITEM_TYPE, index);
    const PlayerData* mine = me();
    // The tutorial flag adds one item that the player data does not hold. With 2 held, the badge
    // shows 3 when the flag is set and 2 otherwise; with 0 held and no flag, the badge is hidden.
    const int count = (row != nullptr && mine != nullptr ? mine->getItemNum(row->commodityId) : 0) + (tutorial ? 1 : 0);
    badge->setVisible(count > 0);
    if (count > 0)
        CommonUtil::SetNumberCellCenter(badge->playerOfPart("num_badge_item"), count, 6);
}

// --- choosing an item and its target -------------------------------------------------------------------

void MainWnd::useItem(int itemNumber)
{
    if (_matrix == nullptr || _matrix->isDeletePending() || itemNumber < 1 || itemNumber > ITEM_COUNT)
        return;
    // A second tap on an item button stops here while an item is being chosen or used, because the
    // status is set to GAME_STATUS_ITEM further down and is neither of the two accepted ones.
    const int status = _matrix->getGameStatus();
    if (status != PomuMatrix::GAME_STATUS_TUTORIAL && status != PomuMatrix::GAME_STATUS_WAIT)
        return;
    const int index = itemNumber - 1;
    const int type = TutorialManager::getInstance()->isPlayingStageInfoAfterItem() ? TUTORIAL_ITEM_TYPE : ITEM_TYPE;
    const CommodityMast* row = CommodityInfo::getInstance()->getCommodityMastByIndex(type, index);
    if (row == nullptr)
        return;
    // The row must be stored before the guide starts, since checkItemTarget reads it to decide
    // which pieces stay light.
    _selectedItem = row;
    // -1 means the use is paid from the held count. Any other value is the index whose free flag
    // applyItem will clear.
    _freeItemIndex = isFreeItem(index) ? index : -1;
    _matrix->setGameStatus(PomuMatrix::GAME_STATUS_ITEM);
    // The use state is 0 when no item is in use, 1 while a target is awaited, 2 while a purchase
    // runs and 3 from the use request until the effect is done. Board taps are accepted only in
    // state 1, and then only without a pending target.
    _itemUseState = 1;
    playSelectableGuide([this](PomuBase* piece) { return checkItemTarget(piece); });
    PuzzleItemUseDialog* dialog = PuzzleItemUseDialog::createWithItem(_selectedItem, isFreeItem(index));
    if (dialog == nullptr) {
        // No dialog to cancel the choice with: the item is not offered.
        stopSelectableGuide(nullptr);
        quitUseItem();
        return;
    }
    // Stored before open, because the completion compares this member with its own dialog to tell
    // whether it still belongs to the current use.
    _itemUseDialog = dialog;
    openTextEffect(ITEM_SELECT_TEXT);
    MainWnd* keep = this;
    const PuzzleItemUseDialog* own = dialog; // alive while its own completion runs
    dialog->open([keep, own](EResultCode result) {
        if (keep->_itemUseDialog != own) {
            // A later use has its own dialog, message and board order.
            keep->updatePuzzleItemButton();
            return;
        }
        // An empty member is the sign that the choice can no longer be cancelled through a dialog;
        // onPuzzleItemAskCancelled relies on it when the buy offer closes later.
        keep->_itemUseDialog.reset();
        keep->closeTextEffect(ITEM_SELECT_TEXT);
        // A cancel whose close began before a target was taken changes nothing: the item runs to its end, or
        // the buy offer decides.
        if (result == E_RESULT_CANCEL && keep->_itemUseState == 1 && keep->_pendingItemTarget == nullptr) {
            keep->stopSelectableGuide(nullptr);
            keep->quitUseItem();
        }
        keep->resetMatrixZOrder();
        keep->updatePuzzleItemButton();
    });
    // Under the board, and not counted as a dialog of the window: the board keeps taking taps.
    setMatrixZOrderOnUI();
    if (_puzzlePlayer != nullptr)
        _puzzlePlayer->addChild(dialog, getZOrderUnderMatrix(), ITEM_USE_DIALOG_NAME);
    else
        addChild(dialog, getZOrderUnderMatrix(), ITEM_USE_DIALOG_NAME);
}

bool MainWnd::checkItemTarget(PomuBase* piece) const
{
    if (piece == nullptr)
        return false;
    const int commodity = commodityOf(_selectedItem);
    PomuCell* cell = piece->getPomuCell();
    // Both drums and their tutorial twins share one narrow rule: the piece must have gimmick id 1
    // and be deletable. Everything below applies to the handbell alone.
    if (commodity != HANDBELL && commodity != HANDBELL_TUTORIAL)
        return piece->getGimmickId() == 1 && piece->isDeletable(nullptr);
    // These ids and walls are refused before the cell is looked at, so even a pomu in the same
    // cell does not make them a target.
    const GimmickId id = piece->getGimmickId();
    if (id == 11 || id == 21 || id == 99999 || id == 101 || piece->isWall())
        return false;
    // Decided before the null check on the cell, so a number jelly can be a target even when it
    // reports no cell.
    if (piece->isNumberJelly())
        return !piece->isNeverDeletable();
    if (cell == nullptr)
        return false;
    // A pomu in the cell settles it: the gimmicks around it are not examined.
    if (cell->getPomu() != nullptr)
        return true;
    PomuGimmick* inner = cell->getInnerGimmick();
    PomuGimmick* outer = cell->getOuterGimmick();
    // With nothing inside, the outer gimmick alone decides, and a cell with neither is no target.
    // From here on inner is non-null.
    if (inner == nullptr)
        return outer != nullptr && !outer->isNeverDeletable();
    if (auto* eclair = dynamic_cast<PomuGimmickCreamEclair*>(inner))
        return !eclair->isCreamGone();
    if (inner->isNumberMacaron())
        return inner->isDeletable(nullptr);
    // A dango counts only when the top cell of its stack holds this same gimmick; one that is not
    // on top is refused.
    if (inner->isDangoAll() || inner->isMitarashiDangoAll()) {
        PomuCell* top = inner->getTopDangoCell();
        return top != nullptr && top->getInnerGimmick() == inner;
    }
    // Judged by what covers it: without a deletable outer gimmick the chocolate is refused,
    // whatever its own state.
    if (inner->isColorfulChocolate())
        return outer != nullptr && outer->isDeletable(nullptr);
    // Only the emptied can is refused here; one that still has contents falls through to the
    // general rule below.
    if (inner->isAssortmentCookieCan() && inner->isEmptyCan())
        return false;
    return !inner->isNeverDeletable();
}

void MainWnd::matrixPomuTappedAtUsingItemCallback(PomuBase* piece)
{
    // One target at a time: while the buy offer for a tapped piece is open, the board is no choice.
    if (_itemUseState != 1 || _pendingItemTarget != nullptr || _matrix == nullptr ||
        !_matrix->isOnBoard(piece))
        return;
    if (darkened(piece)) {
        // The handbell rings what covers a darkened piece; its tutorial twin and the drums take only what the
        // guide left light.
        PomuCell* cell = piece->getPomuCell();
        PomuGimmick* outer = cell != nullptr ? cell->getOuterGimmick() : nullptr;
        // The covering gimmick must itself be light. When it is, checkItemTarget is skipped, and
        // it is still the tapped piece, not its cover, that is passed on as the target.
        if (commodityOf(_selectedItem) != HANDBELL || outer == nullptr || darkened(outer))
            return;
    } else if (!checkItemTarget(piece)) {
        // What the guide cannot darken (a hole) is no target either.
        return;
    }
    const PlayerData* mine = me();
    // A free use needs no stock. With free index -1 and a held count of 0 the buy offer opens;
    // with a count of 1 or more the item is used at once.
    if (_freeItemIndex >= 0 || (mine != nullptr && mine->getItemNum(commodityOf(_selectedItem)) >= 1)) {
        reqUseItem(piece);
        return;
    }
    // Set before the offer opens. From now on it blocks further taps and keeps a late cancel of
    // the item-use dialog from ending the use, although the state is still 1.
    _pendingItemTarget = piece;
    showPuzzleItemAskDialog();
}

// --- the buy offer -------------------------------------------------------------------------------------

void MainWnd::showPuzzleItemAskDialog()
{
    showMapHeaderMiniUI();
    // While the offer is open, the back key and outside touches must not cancel the item-use
    // dialog beneath it. onPuzzleItemAskCancelled turns both back on; after a purchase the dialog
    // is closed by reqUseItem instead.
    if (_itemUseDialog != nullptr) {
        _itemUseDialog->setAndroidBackKeyDisable(true);
        _itemUseDialog->setTouchCancelDisable(true);
    }
    const int index = CommodityInfo::getInstance()->getCommodityIndexInType(_selectedItem);
    PuzzleItemAskDialog* dialog = PuzzleItemAskDialog::createWithIndex(index, _itemSaleOpen);
    // Without an offer there is no way to buy, so this is handled like a refusal and the player
    // goes back to choosing a target.
    if (dialog == nullptr) {
        onPuzzleItemAskCancelled();
        return;
    }
    MainWnd* keep = this;
    openDialog(
        dialog,
        [keep](EResultCode result) {
            // 0 is the decision to buy, 1 the refusal, and 10 asks for the offer to be built again
            // with the sale state read afresh.
            switch (static_cast<int>(result)) {
            case 10:
                keep->reopenPuzzleItemAskDialog();
                return;
            case 1:
                keep->onPuzzleItemAskCancelled();
                return;
            case 0: {
                const CommodityMast* row = keep->_selectedItem;
                if (CommodityInfo::getInstance()->checkBuyCommodity(commodityOf(row), keep->_itemSaleOpen)) {
                    keep->reqBuyItem();
                    return;
                }
                // Both continuations open the offer again with the tapped piece still pending, so
                // after a visit to the shop the player decides anew, whether or not anything was
                // bought there. The -1 for a missing row matches no price type and ends in a
                // cancel.
                keep->doLackAtPuzzleItemAsk(row != nullptr ? row->priceType : -1,
                                            [keep] { keep->showPuzzleItemAskDialog(); },
                                            [keep] { keep->showPuzzleItemAskDialog(); });
                return;
            }
            default:
                return;
            }
        },
        ASK_DIALOG_Z, this);
}

void MainWnd::onPuzzleItemAskCancelled()
{
    removeMapHeaderMiniUI();
    // Dropping the pending target together with the return to state 1 is what lets the board
    // accept taps again.
    _pendingItemTarget = nullptr;
    _itemUseState = 1;
    if (_itemUseDialog == nullptr) {
        // The item-use dialog was cancelled while the offer was open: with nothing left to cancel the item
        // with, the cancel takes effect now. (A dialog still closing ends it at its completion.)
        stopSelectableGuide(nullptr);
        quitUseItem();
        return;
    }
    _itemUseDialog->setAndroidBackKeyDisable(false);
    _itemUseDialog->setTouchCancelDisable(false);
}

void MainWnd::reopenPuzzleItemAskDialog()
{
    // A purchase leaves the state at 2, so it is put back here. The pending target stays set,
    // which keeps the board closed to taps while the new offer is shown.
    _itemUseState = 1;
    // The sale may have begun or ended since the last offer. It is read before the buttons are
    // rebuilt, because their sale badges and the new dialog both use this member.
    _itemSaleOpen = GameInfo::getInstance()->getOpenSaleEventData(SALE_TARGET_ITEM) != nullptr;
    updatePuzzleItemButton();
    showPuzzleItemAskDialog();
}

void MainWnd::doLackAtPuzzleItemAsk(int priceType, const std::function<void()>& afterPurchase,
                                    const std::function<void()>& afterCancel)
{
    if (priceType == PRICE_COIN) {
        CoinLackDialog::doCoinLack(this, afterPurchase, afterCancel);
        return;
    }
    if (priceType == PRICE_RUBY) {
        RubyLackDialog::doRubyLack(this, afterPurchase, afterCancel);
        return;
    }
    // No shop sells this price: the offer is gone and the item waits for a target again, cancellable.
    onPuzzleItemAskCancelled();
}

void MainWnd::reqBuyItem()
{
    // State 2 shuts out board taps and keeps a cancel of the item-use dialog from quitting the
    // item while the reply is awaited.
    _itemUseState = 2;
    // A counted reference, copied into the callbacks, keeps the window alive until the purchase
    // reply has been handled.
    engine::RefPtr<MainWnd> keep(this);
    GameManager::getInstance()->reqBuyCommodity(
        [keep](HttpData* reply) {
            keep->receivePlayPurchase(
                reply,
                [keep](HttpData*) {
                    keep->removeMapHeaderMiniUI();
                    // Takes the tapped piece out of the member into a local reference, so it stays
                    // alive through the use and no longer counts as a pending choice.
                    const engine::RefPtr<PomuBase> target = std::move(keep->_pendingItemTarget);
                    if (keep->_matrix != nullptr && keep->_matrix->isOnBoard(target)) {
                        keep->reqUseItem(target);
                        return;
                    }
                    // The tapped piece left the board while the purchase ran: the bought item waits for a
                    // target again.
                    keep->onPuzzleItemAskCancelled();
                },
                [keep] { keep->reopenPuzzleItemAskDialog(); },
                // Nothing bought (no reply, a closed shop): back to the choice of a target.
                [keep] { keep->onPuzzleItemAskCancelled(); });
        },
        commodityOf(_selectedItem), _itemSaleOpen);
}

// --- using and applying --------------------------------------------------------------------------------

void MainWnd::reqUseItem(PomuBase* piece)
{
    // Set before the dialog is closed, so that its completion no longer finds state 1 and cannot
    // quit the item that is about to be applied.
    _itemUseState = 3;
    // Copied by value for the request, since the player may have selected another item by the time
    // the reply arrives.
    const int commodity = commodityOf(_selectedItem);
    const bool free = _freeItemIndex >= 0;
    // Its completion lets go of it.
    if (const engine::RefPtr<PuzzleItemUseDialog> use = _itemUseDialog)
        use->close(E_RESULT_OK);
    applyItem(piece);
    // The board does not wait: the reply's item counts replace the held counts when it lands.
    GameManager::getInstance()->reqUseCommodity(
        [commodity](HttpData* reply) {
            // Without a reply, or when the event has ended, no use is recorded with the analytics
            // services. The effect on the board has already been started by then and is not taken
            // back here.
            if (reply == nullptr)
                return;
            if (reply->systemResultCode == EVENT_ENDED) {
                EventEndDialog::showErrorMessage();
                return;
            }
            AppsFlyerUtil::measureCommodityEvent(commodity);
            FirebaseManager::getInstance()->commodityEvent(commodity);
        },
        commodity, free, false);
}

void MainWnd::applyItem(PomuBase* piece)
{
    _itemUseState = 3;
    stopSelectableGuide(nullptr);
    _itemTarget = piece;
    const int commodity = commodityOf(_selectedItem);
    GameManager::getInstance()->getGameLogData()->addItemUseLog(commodity);
    // A free use spends the flag and leaves the stock alone: with 2 held, the count stays 2. A
    // normal use lowers the local count right away, so the badge does not wait for the server.
    if (_freeItemIndex < 0) {
        if (PlayerData* mine = me())
            mine->decrementItemNum(commodity);
    } else {
        _freeItemFlags[_freeItemIndex] = false;
    }
    // Has to follow the change of the count, because the listener reads the player data again. It
    // refreshes numbers only; the free badge changes when updatePuzzleItemButton next runs.
    EventManager::dispatch(EventName::EVENT_UPDATE_ITEM);
    if (_matrix != nullptr)
        _matrix->initPerTurn();
    MainWnd* keep = this;
    // The shared end of a use, handed to the board as its continuation or called directly when
    // there is nothing to apply. Without it the state would stay at 3 and the board would remain
    // in item mode.
    const PomuMatrix::Continuation done = [keep] {
        keep->_itemUseState = 0;
        keep->_itemTarget = nullptr;
        if (keep->_matrix != nullptr)
            keep->_matrix->endItemUsingMode();
        EventManager::dispatch(EventName::EVENT_AFTER_ITEM_END);
        keep->updateSkillBadge();
    };
    // The board is handed the target after the effect; one that has left the board meanwhile gets nothing,
    // and the use still ends.
    const engine::RefPtr<PomuBase> target = _itemTarget;
    using BoardItem = void (PomuMatrix::*)(PomuBase*, const PomuMatrix::Continuation&);
    // Takes the board method as a member pointer, so the three items share one check made at the
    // moment of impact. The captured reference keeps the piece alive during the effect, even if
    // the board lets go of it.
    auto apply = [keep, target, done](BoardItem item) {
        PomuMatrix* board = keep->_matrix;
        if (board == nullptr || !board->isOnBoard(target)) {
            done();
            return;
        }
        (board->*item)(target.get(), done);
    };
    switch (commodity) {
    case HANDBELL:
    case HANDBELL_TUTORIAL:
        // The board changes in the effect's callback, while the sound is timed separately, 20
        // frames after the start.
        playPomuEffect(
            target, ITEM_DATA, "ef_item_b1/item_b1",
            [apply](engine::Node*) { apply(&PomuMatrix::applyItemHandbell); }, 1, "pomu_effect");
        CommonUtil::DelayFrame(this, [] { AudioManager::getInstance()->playSE(SE_HANDBELL); }, 20);
        return;
    case SNOW_DRUM:
    case SNOW_DRUM_TUTORIAL:
        // No callback is given to this effect: the board change and the sound both come from the
        // 28 frame delay, so altering the animation's timing means adjusting that number too.
        playPomuEffect(target, ITEM_DATA, "ef_item_b2/item_b2", nullptr, 1, "pomu_effect");
        CommonUtil::DelayFrame(
            this,
            [apply] {
                apply(&PomuMatrix::applyItemSnowDrum);
                AudioManager::getInstance()->playSE(SE_SNOW_DRUM);
            },
            28);
        return;
    case RAINBOW_DRUM:
    case RAINBOW_DRUM_TUTORIAL:
        // The same animation is requested twice, first with 0 and 21 and then, from the callback,
        // with 22 and -1. The board change and the sound fall between the two parts.
        playEffect(
            ITEM_DATA, "ef_item_b3-all/item_b3-all",
            [keep, apply](engine::Node*) {
                apply(&PomuMatrix::applyItemRainbowDrum);
                keep->playEffect(ITEM_DATA, "ef_item_b3-all/item_b3-all", nullptr, 1, 22, -1);
                AudioManager::getInstance()->playSE(SE_RAINBOW_DRUM);
            },
            1, 0, 21);
        return;
    default:
        // An item the board has no rule for changes nothing, and the board takes taps again.
        done();
        return;
    }
}

void MainWnd::quitUseItem()
{
    // Ends a choice that never reached applyItem, so no count or free flag has changed and nothing
    // needs restoring. Unlike a finished use, it does not dispatch EVENT_AFTER_ITEM_END.
    _itemUseState = 0;
    _itemTarget = nullptr;
    if (_matrix != nullptr)
        _matrix->endItemUsingMode();
}

// --- the clear-campaign bonus --------------------------------------------------------------------------

void MainWnd::playClearCpEffect(int boxId, const std::function<void()>& fn)
{
    // The caller's continuation must run even if there is nothing to show, so a missing puzzle
    // player, part or animation player calls fn immediately.
    AnimationPartSprite* part = _puzzlePlayer != nullptr ? _puzzlePlayer->spriteOfPart("clearcp_bonus") : nullptr;
    AnimationPlayer* player = part != nullptr ? AnimationPlayer::create(PUZZLE_DATA) : nullptr;
    if (player == nullptr) {
        if (fn)
            fn();
        return;
    }
    part->addChild(player, 0);
    AnimationPlayer* keep = player; // the part owns it
    player->setPlayEndCallback([keep, fn](ss::Player*) {
        keep->setPlayEndCallback(nullptr);
        if (fn)
            fn();
        keep->removeFromParent();
    });
    // If the animation cannot start, its end callback cannot be relied on to continue the flow.
    // The callback is cleared, the player removed and fn called here instead, so that fn does not
    // run twice.
    if (!player->play(MastFormat::format("anm_clearcp_bonus/bonus_clearcp_%d", boxId), 0, LAST_FRAME, 1)) {
        player->setPlayEndCallback(nullptr);
        player->removeFromParent();
        if (fn)
            fn();
    }
}
