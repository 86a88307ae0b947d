#pragma once
// The second base of shop and stage dialogs: the sale of the dialog's target
// that was open when the dialog was built, compared again before a purchase.

#include "Data/SaleEventData.h"

#include <functional>
#include <optional>

class BaseWnd;

class EventNewlyInitiatedChecker
{
  public:
    virtual ~EventNewlyInitiatedChecker() = default;

    /// The sale target the dialog sells.
    [[nodiscard]] virtual int getTargetType() = 0;

    /// Remembers the sale of the target that is open now (dialogs call it while they initialise).
    void initSaleEventData();
    /// The sale remembered (a copy, so a sale the holder drops meanwhile stays readable), or null.
    [[nodiscard]] const SaleEventData* getSaleEventData() const
    {
        return _saleEvent ? &*_saleEvent : nullptr;
    }
    /// Runs the action at once when skipping; otherwise a sale that began since shows the shop-change
    /// message and reopens the window with 10.
    void doProcWithEventCheck(BaseWnd* window, const std::function<void()>& action, bool skipCheck);
    /// The same, not skipped, with an action that closes the window with 0.
    void wndCloseWithEventCheck(BaseWnd* window);

  private:
    std::optional<SaleEventData> _saleEvent;
};
