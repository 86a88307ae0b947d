/*
 * Keeps a copy of the sale that was open when initSaleEventData ran, and before a purchase hands
 * its presence, with the present state, to GachaSaleEventChecker. Without that first call, a sale
 * that was already open counts as newly begun.
 */
#include "UI/EventNewlyInitiatedChecker.h"

#include "Data/GameInfo.h"
#include "UI/BaseWnd.h"
#include "UI/GachaSaleEventChecker.h"
#include "engine/RefPtr.h"

void EventNewlyInitiatedChecker::initSaleEventData()
{
    const SaleEventData* open = GameInfo::getInstance()->getOpenSaleEventData(getTargetType());
    _saleEvent.reset();
    if (open)
        _saleEvent = *open;
}

void EventNewlyInitiatedChecker::doProcWithEventCheck(BaseWnd* window, const std::function<void()>& action,
                                                      bool skipCheck)
{
    if (skipCheck) {
        if (action)
            action();
        return;
    }
    // Only presence is compared: if one sale has replaced another, both flags are true and the
    // action runs.
    const bool isOpen = GameInfo::getInstance()->getOpenSaleEventData(getTargetType()) != nullptr;
    GachaSaleEventChecker::doProcWithEventCheck(window, _saleEvent.has_value(), isOpen, action);
}

void EventNewlyInitiatedChecker::wndCloseWithEventCheck(BaseWnd* window)
{
    engine::RefPtr<BaseWnd> held(window);
    doProcWithEventCheck(
        window,
        [held] {
            if (held)
                held->close(E_RESULT_OK);
        },
        false);
}
