#pragma once
// The window base that can buy store products: every dialog and the scene
// windows derive from it. It runs one purchase from the server's transaction
// through the store to the receipt's verification and reports the result, and
// the recovery pass that completes purchases the store holds unconsumed. One
// purchase at a time per window: the shop makes the window untappable before
// beginPurchase and it stays so until the result is reported. The store's
// receipt stays stored until the server has answered its verification, so a
// purchase cut short is verified by the recovery pass; no receipt, signature or
// token is ever logged. Main thread only.

#include "UI/BaseWnd.h"

#include <functional>
#include <string>

class BasePurchaseWnd : public BaseWnd
{
  public:
    /// What a purchase came to, as reported to the purchase callback.
    enum PurchaseResult : int {
        /// The store purchase completed and its verification step ended (bought dialog or failure told).
        PURCHASE_RESULT_COMPLETED = 1,
        /// The player cancelled in the store.
        PURCHASE_RESULT_CANCELLED = 2,
        /// Store error, item already owned, refused before the store step, or an earlier purchase pending.
        PURCHASE_RESULT_FAILED = 3,
        /// The store reports the payment as pending.
        PURCHASE_RESULT_PENDING = 4,
    };
    /// Answers of the store's billing callback.
    enum StoreResult : int { STORE_BOUGHT = 1, STORE_ERROR = 3, STORE_PENDING = 4, STORE_ALREADY_OWNED = 5 };
    /// Shop type of a pack product.
    static constexpr int SHOP_TYPE_PACK = 101;

    using PurchaseCallback = std::function<void(PurchaseResult)>;
    /// (window, verified, the server says it was a recovered purchase).
    using VerifyCallback = std::function<void(BasePurchaseWnd*, bool, bool)>;

    /// Buys the product of a purchase id; the callback gets the result once, unless the server's answer to
    /// the purchase's start is a shop change or a suspension, which closes the window (10 or 1) instead.
    void beginPurchase(int purchaseId, const PurchaseCallback& callback);
    /// A stored receipt waits for its verification, or the store holds an unconsumed purchase.
    [[nodiscard]] static bool existPurchaseReceipt();
    /// Verifies the stored receipt with the server; the callback runs once the outcome has been shown.
    void verifyPurchaseReceiptForAndroid(const VerifyCallback& callback, int resendStatus, bool flag);
    /// Completes what the store holds unconsumed, or verifies a stored receipt; only while tappable.
    void recoveryPurchase();

  protected:
    BasePurchaseWnd() = default;

  private:
    void onStoreAnswer(int result, const std::string& transactionId);
    /// Reports the result to the purchase callback, once.
    void reportPurchase(PurchaseResult result);
    /// Closes the loading overlay this purchase opened, once.
    void closePurchaseOverlay();
    /// The overlay closed, the window tappable again, the result reported.
    void finishPurchase(PurchaseResult result);
    void openRecoveryResult(BaseDialog* dialog);

    PurchaseCallback _purchaseCallback;
    bool _purchaseOverlayOpen = false;
};
