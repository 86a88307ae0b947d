/*
 * Runs the gift box: it lists the gifts and lets the player claim one, answer a friend's request
 * or claim everything at once. A tap is matched to its gift by sequence number, copied, and sent
 * down a flow chosen by commodity; the reply then opens a result or a refusal notice. Most flows
 * end by raising the gift box event, whose listener rebuilds the list. The box in PlayerInfo is
 * the shared state: its last list backs the rows, and its power-up field carries the chosen
 * character between dialogs. Replies can arrive after the dialog is gone, so request callbacks
 * that use it check its alive handle first.
 */
#include "Dialog/Gift/GiftListDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/CommonUtil.h"
#include "Core/TutorialManager.h"
#include "Data/EventInfo.h"
#include "Data/FriendInfo.h"
#include "Data/MapInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/PlayerToPlayerSendData.h"
#include "Dialog/Collection/PmlistLevelUpDialog.h"
#include "Dialog/Collection/PowerUpDialog.h"
#include "Dialog/Collection/ScoreUpListDialog.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Gift/AfterReleasingPomuBookDialog.h"
#include "Dialog/Gift/GiftFailBridgeWaitLimitDialog.h"
#include "Dialog/Gift/GiftGetAllDialog.h"
#include "Dialog/Gift/GiftGetDialog.h"
#include "Dialog/Gift/GiftGetPresentDialog.h"
#include "Dialog/Gift/GiftListDataSource.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Shop/RealGoodsAddressDialog.h"
#include "Master/MapMast.h"
#include "Master/TutorialMast.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr const char* PANEL = "dlg_giftlist_dlg_giftlist_1";
constexpr int TYPE_SPECIAL = 10;
constexpr int TYPE_FRIEND_PRESENT = 12;
constexpr int TYPE_REPLY_REQUEST = 17;
constexpr int COMMODITY_CLOVER = 101;
constexpr int COMMODITY_POWER_UP = 621;
constexpr int COMMODITY_AREA_KEY = 701;
constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_REAL_GOODS = 5000;

// Score-up items need a character chosen before they are received, so receive sends them down
// their own flow.
bool isScoreUp(int commodity)
{
    return commodity >= 631 && commodity <= 633;
}

// This group and the held items below matter only to onGetGiftFail, which picks the refusal notice
// by them.
bool isTimedItem(int commodity)
{
    return (commodity >= 109 && commodity <= 111) || commodity == 6010 || commodity == 6011;
}

bool isHeldItem(int commodity)
{
    return (commodity >= 301 && commodity <= 304) || (commodity >= 401 && commodity <= 403) || commodity == 1101;
}

// The result is used here without a null test, so PlayerInfo has to exist before this dialog is
// made.
PlayerInfo* box()
{
    return PlayerInfo::getInstance();
}

} // namespace

GiftListDialog* GiftListDialog::create()
{
    auto* dialog = new GiftListDialog();
    // On failure the dialog is deleted directly, as it has not yet been handed to the autorelease
    // pool.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GiftListDialog::init()
{
    // Builds the sorted list before the base init, because the data source reads the list built
    // last and does not build one.
    box()->getGiftList();
    EventInfo::getInstance()->clearGiftCloverNpcExtInfo();
    if (!UiListBaseDialog::init())
        return false;
    if (AnimationPlayer* panel = getPanel()) {
        // Both signs of an empty box start hidden; updateListData shows them once the content is
        // known.
        panel->setPartVisible("ui_txt_giftbox_empty", false);
        panel->setPartVisible("ui_img_fail", false);
        makeButton(panel, "button_all_get_all", [this](AnimationPartSprite*) { onTapClaimAll(); });
    }
    // The scroll bar is bound to the list, which is missing when the panel was not found.
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    getEventManager().addListener(EventName::EVENT_UPDATE_GIFT_BOX, [this](engine::EventCustom*) { updateListData(); });
    // A return clover refused for a changed friend list ends with that list's reload instead of its notice;
    // the gift it answered was received all the same, and the senders' pictures follow the new friends.
    getEventManager().addListener(EventName::EVENT_UPDATE_FRIEND,
                                  [this](engine::EventCustom*) { updateListData(); });
    return true;
}

void GiftListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

AnimationPlayer* GiftListDialog::getPanel() const
{
    // Looks for the part before asking for its player, so a layout without the panel gives null.
    // Callers treat that as nothing to draw on.
    return _mainPlayer && _mainPlayer->spriteOfPart(PANEL) ? _mainPlayer->playerOfPart(PANEL) : nullptr;
}

engine::ui::TableView* GiftListDialog::makeListLayer()
{
    AnimationPlayer* panel = getPanel();
    // Without a panel there is no list, which is why later code tests _list before using it.
    if (!panel)
        return nullptr;
    ListLayer* list = createListLayer(this, new GiftListDataSource(), engine::ui::ScrollView::Direction::VERTICAL, panel);
    if (list)
        list->setBounceable(false);
    return list;
}

// Wraps a callback so that it does nothing once the dialog is gone. It holds the alive handle
// weakly and so does not keep the dialog alive itself; an empty function is tolerated too.
std::function<void()> GiftListDialog::whileAlive(std::function<void()> function) const
{
    return [alive = std::weak_ptr<bool>(getAliveHandle()), function = std::move(function)] {
        if (!alive.expired() && function)
            function();
    };
}

void GiftListDialog::opened()
{
    // Refreshed first, so the search below runs over the current list.
    updateListData();
    const PlayerInfo::GiftList& gifts = box()->getLastGiftList();
    // A prize of real goods asks for its address as soon as the box opens. Only the first one
    // found is opened, even when several wait.
    const auto prize = std::find_if(gifts.begin(), gifts.end(), [](const GiftboxData* gift) {
        return gift->getCommodityId() == COMMODITY_REAL_GOODS;
    });
    if (prize != gifts.end())
        openRealGoodsAddressDialog(*prize);
    setTapable(true);
    TutorialManager* tutorials = TutorialManager::getInstance();
    // The tutorial starts after taps are allowed, and only when a current step exists.
    if (tutorials->isPlaying() && tutorials->getCurrentTutorial())
        playTutorial(tutorials->getCurrentTutorial()->tutorialId);
}

void GiftListDialog::updateListData()
{
    // The records of the last receive are dropped with each refresh, so a dialog that sums them up
    // must be built before this runs.
    box()->clearReceivedGiftList();
    box()->clearReceiveFailGiftList();
    // This call rebuilds the list and must come before reloadData, which asks the data source for
    // the new rows.
    const bool empty = box()->getGiftList().empty();
    if (AnimationPlayer* panel = getPanel()) {
        panel->setPartVisible("ui_txt_giftbox_empty", empty);
        panel->setPartVisible("ui_img_fail", empty);
    }
    if (!_list)
        return;
    // The rows in view stay in view: the offset follows the change of the content's height.
    engine::Vec2 offset = _list->getContentOffset();
    const float oldHeight = _list->getContentSize().height;
    _list->reloadData();
    // With rows 120 high, a content shrinking from 1200 to 1080 adds 120 to the offset: -600
    // becomes -480. In a view 600 high that is the top of the list before and after.
    offset.y += oldHeight - _list->getContentSize().height;
    _list->setContentOffset(offset, false);
    if (_scrollBar)
        _scrollBar->refresh();
}

void GiftListDialog::tableCellHighlight(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    // Remembers the gift under the finger by its sequence number, since its row index may belong
    // to another gift by the time the touch ends.
    const GiftboxData* gift = cell ? GiftListDataSource::giftAt(cell->getIdx()) : nullptr;
    _pressedGiftSeq = gift ? std::optional<uint64_t>(gift->getGiftboxSeq()) : std::nullopt;
}

void GiftListDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    // The touched button is read and cleared at once, so that a later touch of the row cannot
    // repeat it.
    const std::string button = row->getTouchedButton();
    row->setTouchedButton("");
    // The pressed gift is taken out even when the tap is then ignored. If none was recorded, the
    // empty optional equals no sequence number and the touch ends below.
    const std::optional<uint64_t> pressed = std::exchange(_pressedGiftSeq, std::nullopt);
    if (!isTapable())
        return;
    const GiftboxData* gift = GiftListDataSource::giftAt(cell->getIdx());
    // A redraw under the finger may have put another gift on the row pressed.
    if (!gift || gift->getGiftboxSeq() != pressed)
        return;
    // The flows below outlive any refresh of the box: they keep a copy of the gift.
    const GiftboxData copy = *gift;
    if (button == "button_all_get_1")
        receive(copy);
    else if (button == "button_all_send_1")
        sendBack(copy);
}

void GiftListDialog::receive(const GiftboxData& gift)
{
    // During the gift box tutorial only gifts of type 10 can be claimed, the type
    // getTutorialFocusPart points at.
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (tutorials->isPlaying(TUTORIAL_GIFT_BOX) && gift.getType() != TYPE_SPECIAL)
        return;
    setTapable(false);
    // The box is asked first whether the gift can be received, so a refusal it already knows of
    // needs no request.
    const int code = box()->checkGetGiftResultCode(gift.getGiftboxSeq());
    if (code != GIFT_RESULT_RECEIVABLE) {
        onGetGiftFail(&gift, code);
        return;
    }
    // Raised only past the check above, so a refused tap does not count for a running tutorial.
    if (tutorials->isPlaying())
        EventManager::dispatch(EventName::EVENT_BUTTON_TAP_CALLBACK);
    const int commodity = gift.getCommodityId();
    // Score-up items, real goods and power-ups each need a dialog before the request. The rest are
    // requested directly below.
    if (isScoreUp(commodity)) {
        receiveScoreUp(gift);
        return;
    }
    if (commodity == COMMODITY_REAL_GOODS) {
        openRealGoodsAddressDialog(&gift);
        return;
    }
    if (commodity == COMMODITY_POWER_UP) {
        receivePowerUp(gift);
        return;
    }
    // The callback runs after this call has returned and the caller's copy is gone, so it shares a
    // copy of its own.
    auto held = std::make_shared<GiftboxData>(gift);
    box()->reqGetGift(
        [this, alive = std::weak_ptr<bool>(getAliveHandle()), held](int result) {
            if (alive.expired())
                return;
            if (result == GIFT_RESULT_RECEIVABLE) {
                // Passed along as the completion, so the list refreshes when the result dialogs
                // are done and not beneath them.
                onGetGiftSucceed(held.get(), [](EResultCode) { EventManager::dispatch(EventName::EVENT_UPDATE_GIFT_BOX); });
                return;
            }
            onGetGiftFail(held.get(), result);
            // Cleared once the refusal is handled, so its record does not linger into a later
            // receive.
            box()->clearReceiveFailGiftList();
        },
        gift.getGiftboxSeq());
}

void GiftListDialog::receiveScoreUp(const GiftboxData& gift)
{
    ScoreUpListDialog* picker = ScoreUpListDialog::createWithCommodityId(gift.getCommodityId());
    const uint64_t seq = gift.getGiftboxSeq();
    // The strong reference keeps the picker alive until its result arrives, as the choice is read
    // from it after it closes.
    openDialogToFront(picker, [this, picker = engine::RefPtr<ScoreUpListDialog>(picker), seq](EResultCode code) {
        if (code != E_RESULT_OK)
            return;
        // Set before the request starts; the level-up dialog reads the same field when the gift
        // has been received.
        box()->setPowerupPomuId(picker->getSelectPomuId());
        receiveForCharacter(seq, [this](const std::function<void(EResultCode)>& done) {
            openDialogToFront(PmlistLevelUpDialog::createWithPomuId(box()->getPowerupPomuId()), done);
        });
    });
}

void GiftListDialog::receivePowerUp(const GiftboxData& gift)
{
    // The sequence number is all the later steps need, so no copy of the gift is kept.
    const uint64_t seq = gift.getGiftboxSeq();
    // The picker keeps the chosen character in the box's power-up field itself.
    openDialogToFront(PowerUpDialog::create(), [this, seq](EResultCode code) {
        if (code != E_RESULT_OK)
            return;
        receiveForCharacter(seq, [this](const std::function<void(EResultCode)>& done) {
            CommonUtil::onPowerupPomuSucceed(this, box()->getPowerupPomuId(), done);
        });
    });
}

// Receives a gift meant for a chosen character and then calls show, which opens the result and
// must call the function it is given when that closes. The character has to be in the box's
// power-up field beforehand. Both the refusal and the finished result set that field back to 0.
void GiftListDialog::receiveForCharacter(uint64_t giftboxSeq, const std::function<void(const std::function<void(EResultCode)>&)>& show)
{
    box()->reqGetGift(
        [this, alive = std::weak_ptr<bool>(getAliveHandle()), show](int result) {
            if (alive.expired())
                return;
            if (result != GIFT_RESULT_RECEIVABLE) {
                // The flow ends here: neither the character chosen nor the refusal's record (gone with the
                // list's refresh) may reach the next gift's receive.
                box()->setPowerupPomuId(0);
                updateListData();
                EventManager::dispatch(EventName::EVENT_PLUS_BTN_ENABLE);
                return;
            }
            // Taps stay blocked while the result is shown; the completion below allows them again.
            setTapable(false);
            // The field is cleared only in the completion, because show still reads the chosen
            // character from it.
            show([this](EResultCode) {
                box()->setPowerupPomuId(0);
                EventManager::dispatch(EventName::EVENT_UPDATE_GIFT_BOX);
                EventManager::dispatch(EventName::EVENT_PLUS_BTN_ENABLE);
                setTapable(true);
            });
        },
        giftboxSeq);
}

void GiftListDialog::sendBack(const GiftboxData& gift)
{
    setTapable(false);
    // The answer is sent from the callback, after the request entry may have left the box, so the
    // gift is copied.
    auto held = std::make_shared<GiftboxData>(gift);
    // The request entry is received first; the answer follows whatever the receive said.
    box()->reqGetGift(
        [this, alive = std::weak_ptr<bool>(getAliveHandle()), held](int) {
            if (alive.expired())
                return;
            reqReplyGift(held.get(), [](EResultCode) { EventManager::dispatch(EventName::EVENT_UPDATE_GIFT_BOX); });
        },
        gift.getGiftboxSeq());
}

// Tells whether a received gift may be answered with one in return. It must be a friend's present
// or a reply. An area key always qualifies, a clover only while checkPresentClover allows one for
// that sender, and other commodities do not.
bool GiftListDialog::isGiftReplayable(const GiftboxData* gift) const
{
    if (!gift || (gift->getType() != TYPE_FRIEND_PRESENT && gift->getType() != TYPE_REPLY_REQUEST))
        return false;
    if (gift->getCommodityId() == COMMODITY_AREA_KEY)
        return true;
    if (gift->getCommodityId() == COMMODITY_CLOVER)
        return FriendInfo::getInstance()->checkPresentClover(gift->getSendPlayerId());
    return false;
}

void GiftListDialog::onGetGiftSucceed(const GiftboxData* gift, const std::function<void(EResultCode)>& completion)
{
    // Presents that can be answered get the dialog with the offer, a pomu its own presentation,
    // and anything else, a null gift included, the plain notice.
    if (isGiftReplayable(gift)) {
        auto held = std::make_shared<GiftboxData>(*gift);
        openDialogToFront(GiftGetPresentDialog::createWithGiftData(gift), [this, held, completion](EResultCode code) {
            if (code == E_RESULT_OK) {
                reqReplyGift(held.get(), completion);
                return;
            }
            // Declining still runs the completion, so the box is refreshed either way.
            if (completion)
                completion(code);
        });
        return;
    }
    if (gift && gift->getCommodityId() == COMMODITY_POMU) {
        CommonUtil::onGetPomuCommon(this, gift->getPomuId(), completion);
        return;
    }
    openDialogToFront(GiftGetDialog::createWithGiftData(gift), completion);
}

void GiftListDialog::reqReplyGift(const GiftboxData* gift, const std::function<void(EResultCode)>& completion)
{
    if (!gift)
        return;
    // The common end of both replies. It is a std::function so that each callback can hold a copy,
    // alive check and completion included.
    const std::function<void(BaseWnd*)> notify = [this, alive = std::weak_ptr<bool>(getAliveHandle()),
                                                  completion](BaseWnd* done) {
        if (alive.expired())
            return;
        // When no notice could be made, nothing would close to run the completion, so it is run
        // here and taps are allowed again.
        if (!done) {
            setTapable(true);
            if (completion)
                completion(E_RESULT_OK);
            return;
        }
        openDialogToFront(done, completion);
    };
    // Only an answer to a present or a reply goes the clover way. A friend request for a clover is
    // of another type and takes the general reply below.
    const bool clover = gift->getCommodityId() == COMMODITY_CLOVER &&
                        (gift->getType() == TYPE_FRIEND_PRESENT || gift->getType() == TYPE_REPLY_REQUEST);
    if (clover) {
        FriendInfo::getInstance()->reqPresentCloverAsReply(
            gift->getSendPlayerId(), [notify] { notify(CloverReplyDoneDialog::create()); }, true);
        return;
    }
    FriendInfo::getInstance()->reqReplyGift(gift, [notify](int sendType) {
        // The type that was sent picks the notice: a gift reply thanks for the map unlock, any
        // other type shows the clover one.
        if (sendType == PlayerToPlayerSendData::SEND_TYPE_REPLY_GIFT)
            notify(MapUnlockReplyDoneDialog::create());
        else
            notify(CloverReplyDoneDialog::create());
    });
}

void GiftListDialog::onGetGiftFail(const GiftboxData* gift, int code)
{
    const int commodity = gift ? gift->getCommodityId() : 0;
    BaseDialog* notice = nullptr;
    // The code decides first. Only when it has no notice of its own does the commodity decide:
    // code 36 gives the endless clover notice for any gift, while an over-limit code on item 301
    // reaches the held item notice below.
    switch (code) {
    case GIFT_RESULT_EXPIRED: openExpiredDialog(); return;
    case 27: notice = AfterReleasingPomuBookDialog::create(); break;
    case GIFT_RESULT_MAINTENANCE: notice = MaintenanceBeforeDialog::create(); break;
    case 35: notice = GiftNotReceiveTicketDialog::create(); break;
    case 36: notice = GiftFailGetCloverEndlessDialog::create(); break;
    default: break;
    }
    if (!notice) {
        if (commodity == COMMODITY_CLOVER) {
            notice = GiftFailGetCloverDialog::create();
        } else if (isTimedItem(commodity)) {
            notice = GiftFailGetCloverEndlessDialog::create();
        } else if (isHeldItem(commodity)) {
            notice = GiftFailGetItemDialog::create();
        } else if (commodity == 6000) {
            notice = GiftFailGetTicketDialog::create();
        } else if (commodity == COMMODITY_AREA_KEY) {
            if (code == 25) {
                openDialogToFront(GiftFailBridgeUnlockedDialog::create(), nullptr);
                // The notice is already open when the other keys refused for the same reason are
                // switched off too, which saves the player from trying each.
                disableGifts(&GiftboxData::isUnlockedAreaKey);
                return;
            }
            if (code == GIFT_RESULT_OVER_LIMIT) {
                openDialogToFront(GiftFailBridgeOverflowDialog::create(), nullptr);
                disableGifts(&GiftboxData::isOverflowAreaKey);
                return;
            }
            if (code == 29 || code == 31) {
                // The gift is not null here: a null gift counts as commodity 0 and cannot reach
                // the area key branch.
                const MapMast* map = MapInfo::getInstance()->GetMapMast(gift->getParamId());
                const uint64_t seq = gift->getGiftboxSeq();
                // A missing map entry or any flag other than 1 leads to the general waiting
                // notice.
                if (map && map->mapUnlockVideoAllowFlag == 1)
                    notice = BeginnerGiftFailBridgeWaitLimitDialog::createWithGiftboxSeq(seq);
                else
                    notice = GiftFailBridgeWaitLimitDialog::createWithGiftboxSeq(seq);
            }
        } else if (code == GIFT_RESULT_OVER_LIMIT) {
            // The last resort for commodities that none of the branches above names.
            notice = GiftFailGetItemDialog::create();
        }
    }
    if (!notice) {
        // With nothing to show, no dialog will close to end the flow, so taps are allowed again
        // here.
        setTapable(true);
        return;
    }
    openDialogToFront(notice, nullptr);
}

// Marks each listed gift for which the given test holds as not receivable. The gifts stay in the
// list; redrawing the rows turns their buttons off.
void GiftListDialog::disableGifts(bool (GiftboxData::*refused)() const)
{
    for (GiftboxData* listed : box()->getLastGiftList())
        if ((listed->*refused)())
            listed->setReceivable(false);
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
}

void GiftListDialog::openExpiredDialog()
{
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_GIFT_EXPIRED"), getLocalizedString("LS_TEXT_GIFT_BOX"),
                                    CommonDialog::TYPE_CLOSE, [this, alive = std::weak_ptr<bool>(getAliveHandle())](EResultCode) {
                                        // The expired gift is still in the local list, so closing
                                        // the message fetches the box anew.
                                        if (!alive.expired())
                                            refetchBox();
                                    });
}

void GiftListDialog::refetchBox()
{
    // The event is raised before taps return, so the list is already rebuilt from the new data
    // when the player can tap again. The wrapper is made now, while the dialog surely exists.
    box()->reqGetGiftboxList([done = whileAlive([this] {
                                  EventManager::dispatch(EventName::EVENT_UPDATE_GIFT_BOX);
                                  setTapable(true);
                              })](HttpData*) { done(); });
}

void GiftListDialog::openRealGoodsAddressDialog(const GiftboxData* gift)
{
    BaseWnd::openDialog(
        RealGoodsAddressDialog::createWithGiftboxData(gift),
        [](EResultCode code) {
            if (code == E_RESULT_OK)
                box()->reqGetGiftboxList(
                    [](HttpData*) { EventManager::dispatch(EventName::EVENT_UPDATE_GIFT_BOX); });
        },
        0, nullptr);
}

void GiftListDialog::onTapClaimAll()
{
    if (!isTapable())
        return;
    // Asks for confirmation only when the box reports something to claim; otherwise the failure
    // notice opens and no request is sent.
    if (!box()->checkGetGiftAll()) {
        openDialogToFront(GiftFailGetAllDialog::create(), nullptr);
        return;
    }
    openDialogToFront(GiftAskGetAllDialog::create(), [this](EResultCode code) {
        if (code == E_RESULT_OK)
            reqGetGiftAll();
    });
}

void GiftListDialog::reqGetGiftAll()
{
    box()->reqGetGiftAll([this, alive = std::weak_ptr<bool>(getAliveHandle())](HttpData*) {
        if (alive.expired())
            return;
        const PlayerInfo::GiftList& received = box()->getReceivedGiftList();
        // A reply that gave nothing is told as a failure, and the box is fetched again since the
        // local list may be out of date.
        if (received.empty()) {
            openDialogToFront(GiftFailGetAllDialog::create(), [this](EResultCode) { refetchBox(); });
            return;
        }
        // One return clover per sender, however many of their presents came.
        std::vector<std::string> answered;
        for (const GiftboxData* gift : received) {
            const std::string& sender = gift->getSendPlayerId();
            // Presents from A, B and A send two answers: the second one from A finds its sender
            // already listed.
            if (!isGiftReplayable(gift) || std::find(answered.begin(), answered.end(), sender) != answered.end())
                continue;
            // Sent without a callback, so the summary does not wait for these answers.
            FriendInfo::getInstance()->reqPresentCloverAsReply(sender, nullptr, false);
            answered.push_back(sender);
        }
        // The summary is made before the box is fetched again, because the refresh that follows
        // clears the received list it is built from.
        openDialogToFront(GiftGetAllDialog::create(), [this](EResultCode) { refetchBox(); });
    });
}

void GiftListDialog::setUpButtonTutorial(int kind)
{
    // Only the receive step has to wait for a dialog. The listener fires once, when the notice of
    // the received gift closes, and reads the current step at that moment, not the one current at
    // registration.
    if (kind != TUTORIAL_FOCUS_RECEIVE)
        return;
    getEventManager().addOneTimeListener(EventName::EVENT_CLOSE_DIALOG_GIFT_GET, [this](engine::EventCustom*) {
        const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial();
        if (step)
            playTutorial(step->tutorialId);
    });
}

engine::Node* GiftListDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    focusAnime = FOCUS_ANIME_MIDDLE;
    if (kind == TUTORIAL_FOCUS_CLOSE)
        return _mainPlayer ? _mainPlayer->spriteOfPart("button_common_close2_1") : nullptr;
    if (kind != TUTORIAL_FOCUS_RECEIVE)
        return nullptr;
    // The row index equals the index in this list, as the data source reads the same one. The
    // first gift of type 10 is the target, and without one, or without a player for its row, there
    // is nothing to focus.
    const PlayerInfo::GiftList& gifts = box()->getLastGiftList();
    for (size_t index = 0; index < gifts.size(); ++index) {
        if (gifts[index]->getType() != TYPE_SPECIAL)
            continue;
        AnimationPlayer* row = getDataSourcePlayer(static_cast<ssize_t>(index));
        return row ? row->spriteOfPart("button_all_get_1") : nullptr;
    }
    return nullptr;
}
