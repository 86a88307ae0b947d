/*
 * Answers whether sales are open for the gacha targets, shows the shop notices and collects lineup
 * rows. Its central step is doProcWithEventCheck, which compares the sale state a window started
 * with to the present one, then either runs the action or shows the update notice and closes the
 * window for reopening. No state is kept here; everything is read from the game's data singletons
 * at each call.
 */
#include "UI/GachaSaleEventChecker.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/LocalizedManager.h"
#include "Core/TutorialManager.h"
#include "Data/EventInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/TutorialInfo.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "engine/RefPtr.h"

namespace {

void showMessage(const char* messageKey, const char* titleKey,
                 const GachaSaleEventChecker::Callback& callback)
{
    // The callback is captured by value because the dialog closes after this function has
    // returned. It isn't told the code, so the close button and the back key have the same effect.
    CommonDialog::showMessageDialog(getLocalizedString(messageKey), getLocalizedString(titleKey),
                                    CommonDialog::TYPE_CLOSE, [callback](EResultCode) {
                                        if (callback)
                                            callback();
                                    });
}

bool saleOpen(int target)
{
    return GameInfo::getInstance()->getOpenSaleEventData(target) != nullptr;
}

} // namespace

void GachaSaleEventChecker::showUpdateMessageDialog(const Callback& callback)
{
    showMessage("LS_MSG_SHOP_UPDATE", "LS_TEXT_SHOP_UPDATE", callback);
}

void GachaSaleEventChecker::showSuspendRubyMessageDialog(const Callback& callback)
{
    showMessage("LS_MSG_SHOP_SUSPEND", "LS_TEXT_MAINTENANCE", callback);
}

void GachaSaleEventChecker::showSuspendPackMessageDialog(const Callback& callback)
{
    showMessage("LS_MSG_SHOP_PACK_SUSPEND", "LS_TEXT_MAINTENANCE", callback);
}

void GachaSaleEventChecker::showRequiredCoinUpdateMessageDialog(const Callback& callback)
{
    showMessage("LS_MSG_REQUIRED_COIN_UPDATE", "LS_TEXT_SHOP_UPDATE", callback);
}

// Either a completed tutorial or a count above 0 at index 0 is enough, so one recorded draw
// passes. Missing player data counts as not completed.
bool GachaSaleEventChecker::getIsCompletedGachaTutorial()
{
    if (TutorialInfo::getInstance()->isCompletedTutorial(GACHA_TUTORIAL_ID))
        return true;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me && me->getPlayerGachaCount(0) > 0;
}

// Unlike the coin, box and event checks, this one doesn't depend on the gacha tutorial.
bool GachaSaleEventChecker::getIsRubyGachaOpenSaleEvent()
{
    return saleOpen(SALE_TARGET_RUBY_GACHA);
}

bool GachaSaleEventChecker::getIsCoinGachaOpenSaleEvent()
{
    return saleOpen(SALE_TARGET_COIN_GACHA) && getIsCompletedGachaTutorial();
}

bool GachaSaleEventChecker::getIsBoxGachaOpenSaleEvent()
{
    return saleOpen(SALE_TARGET_BOX_GACHA) && getIsCompletedGachaTutorial();
}

bool GachaSaleEventChecker::getIsEventGachaOpenSaleEvent(int gachaId)
{
    return GameInfo::getInstance()->getOpenGachaSaleEventData(SALE_TARGET_EVENT_GACHA, gachaId) != nullptr &&
           getIsCompletedGachaTutorial();
}

bool GachaSaleEventChecker::getIsGachaPointGachaOpenSaleEvent()
{
    return saleOpen(SALE_TARGET_GACHA_POINT_GACHA);
}

bool GachaSaleEventChecker::getIsOfferSaleEvent()
{
    return EventInfo::getInstance()->isOfferWall();
}

void GachaSaleEventChecker::doProcWithEventCheck(BaseWnd* window, bool saleWasOpen, bool saleIsOpen,
                                                 const Callback& action)
{
    // Only a change from closed to open stops the action, and then it is dropped, not postponed.
    // Open to open, open to closed and closed to closed all run it, as does a playing tutorial.
    if (!saleWasOpen && saleIsOpen && !TutorialManager::getInstance()->isPlaying()) {
        // The reference keeps the window alive until the notice closes, however long the player
        // leaves it open.
        engine::RefPtr<BaseWnd> held(window);
        showUpdateMessageDialog([held] {
            if (held)
                held->close(E_RESULT_REOPEN);
        });
        return;
    }
    if (action)
        action();
}

void GachaSaleEventChecker::wndCloseWithEventCheck(BaseWnd* window, bool saleWasOpen, bool saleIsOpen)
{
    engine::RefPtr<BaseWnd> held(window);
    doProcWithEventCheck(window, saleWasOpen, saleIsOpen, [held] {
        if (held)
            held->close(E_RESULT_OK);
    });
}

// Replaces the contents of the list, whereas addGachaLineupList appends and so can gather several
// predicates' rows, repeating a row that matches twice.
void GachaSaleEventChecker::findGachaLineupList(LineupList& out, const LineupPredicate& predicate)
{
    out.clear();
    addGachaLineupList(out, predicate);
}

void GachaSaleEventChecker::addGachaLineupList(LineupList& out, const LineupPredicate& predicate)
{
    for (const auto& gacha : GachaInfo::getInstance()->getGachaLineupDataList())
        for (const auto& row : gacha->getLineupList())
            if (!predicate || predicate(*row))
                out.push_back(row.get());
}
