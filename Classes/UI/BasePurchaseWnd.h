#pragma once
// The window base that can buy store products: every dialog and the scene
// windows derive from it. One purchase at a time per window: the shop makes the
// window untappable before beginPurchase and the window stays so until the
// result is reported. Main thread only.

#include "UI/BaseWnd.h"

#include <functional>

class BasePurchaseWnd : public BaseWnd
{
  public:
    /// What a purchase came to, as reported to the purchase callback.
    enum PurchaseResult : int {
        /// The store purchase completed and its verification step ended.
        PURCHASE_RESULT_COMPLETED = 1,
        /// The player cancelled in the store.
        PURCHASE_RESULT_CANCELLED = 2,
        /// Store error, item already owned, refused before the store step, or an earlier purchase pending.
        PURCHASE_RESULT_FAILED = 3,
        /// The store reports the payment as pending.
        PURCHASE_RESULT_PENDING = 4,
    };
    using PurchaseCallback = std::function<void(PurchaseResult)>;

  protected:
    BasePurchaseWnd() = default;

    PurchaseCallback _purchaseCallback;
};
