// The small dialogs the stage start dialog's buttons open, and what it does with their codes.

#include "Dialog/Stage/StageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/CommodityInfo.h"
#include "Dialog/Dinner/DinnerChallengeDialog.h"
#include "Dialog/Event/EventBoostDialog.h"
#include "Dialog/Event/EventDrumPartyContinueDialog.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "Dialog/Stage/BonusMaxDrinkBoughtDialog.h"
#include "Dialog/Stage/BonusMaxDrinkBuyConfirmDialog.h"
#include "Dialog/Stage/BonusMaxDrinkConfirmDialog.h"
#include "Dialog/Stage/ClearCpEventContinueDialog.h"
#include "Dialog/Stage/ClearTicketBuyConfirmDialog.h"
#include "Dialog/Stage/ClearTicketConfirmDialog.h"
#include "Dialog/Stage/EventDrumPartyTutorialDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/ItemFreeEndDialog.h"
#include "Dialog/Stage/PuzzleItemBoughtDialog.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Dialog/Stage/SkipConfirmDialog.h"
#include "Dialog/Stage/StageInfoVideoCancelDialog.h"
#include "Dialog/Sugoroku/SugorokuSkipDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationResourceManager.h"

namespace {

GameManager* manager()
{
    return GameManager::getInstance();
}

// Missing player data counts as owning none, so the ticket and drink buttons then take their
// buying branch instead of offering to use one.
int ownedCount(int commodityId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getItemNum(commodityId) : 0;
}

} // namespace

void StageInfoDialog::onTapCloseButton()
{
    if (!isTapable())
        return;
    // With no video commodity recorded there is nothing to give up, so the dialog closes at once
    // with the cancel code. Any other value goes through the question below.
    if (_beforeItemInfo.videoCommodityId == 0) {
        close(E_RESULT_CANCEL);
        return;
    }
    // Closing gives up the unit a video granted: asked first.
    openDialogToFront(StageInfoVideoCancelDialog::create(), [this](EResultCode code) {
        // Only a confirmed answer closes the stage dialog; with any other code it stays open and
        // the video's unit is kept.
        if (code == E_RESULT_OK)
            close(E_RESULT_CANCEL);
    });
}

void StageInfoDialog::onTapSkipTicketButton()
{
    if (!isTapable())
        return;
    openDialogToFront(SkipConfirmDialog::create(), [this](EResultCode code) {
        // The request waits for the confirmation; backing out leaves the stage dialog as it was
        // and sends nothing.
        if (code == E_RESULT_OK)
            reqUseSkipTicket(_stageId);
    });
}

void StageInfoDialog::onTapSugorokuSkipButton()
{
    if (!isTapable())
        return;
    openDialogToFront(SugorokuSkipDialog::create(), [this](EResultCode code) {
        if (code == E_RESULT_OK)
            reqUseSugorokuStageSkip();
    });
}

// Asks whether to pay to continue the event bonus and sends the answer either way: the last
// request argument is 0 for a refusal and 1 for a purchase. A code that is neither OK nor cancel
// sends nothing.
void StageInfoDialog::openClearCpEventContinueDialog()
{
    openDialogToFront(ClearCpEventContinueDialog::createWithStageId(_stageId), [this](EResultCode code) {
        HttpInfo* http = HttpInfo::getInstance();
        if (code == E_RESULT_CANCEL) {
            // A refusal is a request too, not just a closed dialog, so this branch must stay ahead
            // of the general check for codes other than OK.
            http->reqBuyEventContinueBonus(nullptr, COMMODITY_CLEAR_CP_CONTINUE, 0);
            return;
        }
        if (code != E_RESULT_OK)
            return;
        // Affordability is checked before the request goes out. If it fails, nothing is sent and
        // the shortage dialog takes over.
        if (CommodityInfo::getInstance()->checkBuyCommodity(COMMODITY_CLEAR_CP_CONTINUE, false)) {
            http->reqBuyEventContinueBonus(nullptr, COMMODITY_CLEAR_CP_CONTINUE, 1);
            return;
        }
        // Passed for both callbacks of the shortage dialog, so either way out of it asks the
        // continue question again from a newly created dialog. The player still has to answer OK
        // or cancel there before a request is sent.
        const auto reopen = [this] { openClearCpEventContinueDialog(); };
        RubyLackDialog::doRubyLack(this, reopen, reopen);
    });
}

void StageInfoDialog::onTapDrumPartyInfoButton()
{
    if (!isTapable())
        return;
    // The animation data is registered first because the tutorial page created next refers to it
    // by name.
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_dramparty.ssbp");
    BaseDialog::openDialog(EventDrumPartyTutorialDialog::createWithPage("ui_menu_dramparty", "set_dramparty_tuto/dramfever"),
                           nullptr, 0);
}

void StageInfoDialog::openDrumPartyEventContinueDialog()
{
    // Dojo mode has no stage of its own to show here, so 0 is passed in place of the stage id.
    const int stageId = isDojoMode() ? 0 : _stageId;
    openDialogToFront(EventDrumPartyContinueDialog::createWithStageId(stageId), [this](EResultCode code) {
        HttpInfo* http = HttpInfo::getInstance();
        if (code == E_RESULT_CANCEL) {
            // Same protocol as the clear campaign dialog: 0 reports the refusal, 1 further down
            // reports the purchase.
            http->reqBuyContinueDrumFeverLv(nullptr, COMMODITY_DRUM_PARTY_CONTINUE, 0);
            return;
        }
        if (code != E_RESULT_OK)
            return;
        if (CommodityInfo::getInstance()->checkBuyCommodity(COMMODITY_DRUM_PARTY_CONTINUE, false)) {
            http->reqBuyContinueDrumFeverLv(nullptr, COMMODITY_DRUM_PARTY_CONTINUE, 1);
            return;
        }
        const auto reopen = [this] { openDrumPartyEventContinueDialog(); };
        RubyLackDialog::doRubyLack(this, reopen, reopen);
    });
}

void StageInfoDialog::onTapFestBonusInfoButton()
{
    // Opens whether or not the dialog is tappable.
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_option.ssbp");
    openDialogToFront(EventDetailDialog::createWithPage("ui_menu_option", "set_tuto_bonus/set_tuto_bonus"), nullptr);
}

void StageInfoDialog::onTapDinnerChallengeButton()
{
    openDialogToFront(DinnerChallengeDialog::createWithStageId(_stageId), nullptr);
}

void StageInfoDialog::onTapEventBoostButton()
{
    openDialogToFront(EventBoostDialog::createWithEventId(manager()->getGameData()->getLastEventId()),
                      [this](EResultCode code) {
                          // These two codes are passed on as this dialog's own result, so its
                          // opener can act on them. Any other code just returns the player to the
                          // stage dialog.
                          if (code == RESULT_GACHA || code == RESULT_BOOK)
                              close(code);
                      });
}

// Finds an expired free item, tells the player about it and closes this dialog with
// RESULT_FREE_END, whether or not a notice could be shown.
void StageInfoDialog::openItemFreeEndDialog()
{
    const int64_t now = manager()->getRealCurrentTimeInMillisec();
    int ended = 0;
    for (const freeItemTimeInfo& timer : _freeItemTimers) {
        // The end time itself counts as expired, and the first match in list order wins, not the
        // earliest. With now at 5000 and end times 7000, 5000 and 4000, the second timer is
        // chosen. If none has expired, the id stays 0.
        if (timer.endTime <= now) {
            ended = timer.commodityId;
            break;
        }
    }
    // The map opens the dialog again with fresh data.
    ItemFreeEndDialog* dialog = ItemFreeEndDialog::createWithCommodityId(ended);
    if (!dialog) {
        close(RESULT_FREE_END);
        return;
    }
    // The notice offers no choice, so its code is ignored.
    openDialogToFront(dialog, [this](EResultCode) { close(RESULT_FREE_END); });
}

void StageInfoDialog::onTapClearTicketButton()
{
    if (!isTapable())
        return;
    // An owned ticket is offered for use straight away; buying is proposed only when the count is
    // zero.
    if (ownedCount(COMMODITY_CLEAR_TICKET) > 0) {
        openDialogToFront(ClearTicketConfirmDialog::create(), [this](EResultCode code) {
            if (code == E_RESULT_OK)
                reqUseClearTicket(_stageId);
        });
        return;
    }
    ClearTicketBuyConfirmDialog* confirm = ClearTicketBuyConfirmDialog::create();
    // Read now and captured by value, so the callback need not touch the confirm dialog after it
    // has been answered. If creation failed, sale is false.
    const bool sale = confirm && confirm->isSale();
    openDialogToFront(confirm, [this, sale](EResultCode code) {
        if (code != E_RESULT_OK) {
            EventManager::dispatch(EventName::EVENT_UPDATE_CLEAR_TICKET);
            return;
        }
        buyTicketOrDrink(COMMODITY_CLEAR_TICKET, sale, EventName::EVENT_UPDATE_CLEAR_TICKET);
    });
}

void StageInfoDialog::onTapBonusMaxDrinkButton()
{
    if (!isTapable())
        return;
    if (ownedCount(COMMODITY_BONUS_DRINK) > 0) {
        openDialogToFront(BonusMaxDrinkConfirmDialog::create(), [this](EResultCode code) {
            if (code == E_RESULT_OK)
                reqUseBonusMaxDrink();
        });
        return;
    }
    // Same flow as for the ticket, with the drink's own dialogs, commodity and update event.
    BonusMaxDrinkBuyConfirmDialog* confirm = BonusMaxDrinkBuyConfirmDialog::create();
    const bool sale = confirm && confirm->isSale();
    openDialogToFront(confirm, [this, sale](EResultCode code) {
        if (code != E_RESULT_OK) {
            EventManager::dispatch(EventName::EVENT_UPDATE_BONUS_MAX_DRINK);
            return;
        }
        buyTicketOrDrink(COMMODITY_BONUS_DRINK, sale, EventName::EVENT_UPDATE_BONUS_MAX_DRINK);
    });
}

// Runs a purchase from price check to the offer to use the item: shortage dialog if it can't be
// paid for, otherwise request, reply check, bought dialog, then use confirmation. The sale flag
// goes to both the check and the request, so the two must stay in step.
void StageInfoDialog::buyTicketOrDrink(int commodityId, bool sale, const char* updateEvent)
{
    // The callbacks run after this method has returned, so they carry their own copy of the event
    // name instead of the caller's pointer.
    const std::string update = updateEvent;
    const auto refresh = [update] { EventManager::dispatch(update); };
    if (!CommodityInfo::getInstance()->checkBuyCommodity(commodityId, sale)) {
        RubyLackDialog::doRubyLack(this, refresh, refresh);
        return;
    }
    // The reply can arrive after the dialog is gone. The weak handle lets the callback notice that
    // before it touches any member, so the expiry test must stay first.
    std::weak_ptr<bool> alive = getAliveHandle();
    manager()->reqBuyCommodity(
        [this, alive, commodityId, refresh](HttpData* reply) {
            if (alive.expired())
                return;
            // An ended event is answered with its own message before the shared reply handler sees
            // it. A null reply skips this test and goes on to that handler.
            if (reply && reply->systemResultCode == RESULT_EVENT_END) {
                EventEndDialog::showErrorMessage();
                return;
            }
            receiveBuyAnyHandler(
                reply,
                [this, commodityId, refresh](HttpData* answered) {
                    if (!isPurchased(answered)) {
                        // A refusal let through (a festival over or barring me), or nothing sent: nothing was bought.
                        if (answered)
                            showRefusalMessage(answered->systemResultCode, refresh);
                        else
                            refresh();
                        return;
                    }
                    // Anything other than the clear ticket is treated as the drink, so a third
                    // commodity would need its own branch here and below.
                    const bool ticket = commodityId == COMMODITY_CLEAR_TICKET;
                    BaseWnd* bought = ticket ? static_cast<BaseWnd*>(PuzzleItemBoughtDialog::createWithCommodityId(
                                                   COMMODITY_CLEAR_TICKET, 0, 1))
                                             : static_cast<BaseWnd*>(BonusMaxDrinkBoughtDialog::create());
                    // The bought dialog's code is ignored: closing it first dispatches the update
                    // event, then leads directly to the question of using the new item. Declining
                    // that sends no use request.
                    openDialogToFront(bought, [this, ticket, refresh](EResultCode) {
                        refresh();
                        if (ticket) {
                            openDialogToFront(ClearTicketConfirmDialog::create(), [this](EResultCode code) {
                                if (code == E_RESULT_OK)
                                    reqUseClearTicket(_stageId);
                            });
                        } else {
                            openDialogToFront(BonusMaxDrinkConfirmDialog::create(), [this](EResultCode code) {
                                if (code == E_RESULT_OK)
                                    reqUseBonusMaxDrink();
                            });
                        }
                    });
                },
                refresh);
        },
        commodityId, sale);
}
