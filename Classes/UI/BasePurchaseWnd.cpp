/*
 * Drives one store purchase as a chain of callbacks: the server opens a transaction, its id is
 * stored, the billing layer asks the store, and onStoreAnswer passes the answer on to the matching
 * server request. A bought product goes through verifyPurchaseReceiptForAndroid, which reads the
 * stored receipt back, has the server check it and shows a bought dialog. recoveryPurchase is the
 * second way in: it settles what the store still holds unconsumed or, failing that, the stored
 * receipt. The lambdas capture a bare window pointer, so they test a weak alive handle before
 * touching the window after a wait.
 */
#include "UI/BasePurchaseWnd.h"

#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Core/LoadUserKeyError.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/IAPManager.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Core/SaveXorStringError.h"
#include "Data/PurchaseProductInfo.h"
#include "Dialog/Shop/PackBoughtDialog.h"
#include "Dialog/Shop/RecoveryPurchase_1_Dialog.h"
#include "Dialog/Shop/RecoveryPurchase_2_Dialog.h"
#include "Dialog/Shop/RecoveryPurchase_3_Dialog.h"
#include "Dialog/Shop/RubyBoughtDialog.h"
#include "Http/HttpInfo.h"
#include "Master/PurchaseProductMast.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"

#include <memory>
#include <set>
#include <vector>

namespace {

// The callback is copied into the dialog's handler, so it may outlive the caller. The result code
// is ignored: however the message is dismissed, `then` runs, and an empty one is allowed.
void showMessage(const char* messageKey, const char* titleKey, const std::function<void()>& then)
{
    CommonDialog::showMessageDialog(getLocalizedString(messageKey), getLocalizedString(titleKey),
                                    CommonDialog::TYPE_CLOSE, [then](EResultCode) {
                                        if (then)
                                            then();
                                    });
}

/// The reply member as text (numbers written out), empty when absent.
std::string transactionIdOf(const HttpData& reply)
{
    const rapidjson::Value& json = reply.getResponseJson();
    // RapidJSON's FindMember requires an object, so a reply that is an array, a text or null has
    // to be turned away first.
    if (!json.IsObject())
        return "";
    const auto member = json.FindMember("purchaseTransactionId");
    if (member == json.MemberEnd())
        return "";
    if (member->value.IsString())
        return std::string(member->value.GetString(), member->value.GetStringLength());
    // A number such as 12345 comes out as "12345". A fraction, a bool or a null falls through to
    // the empty text, which beginPurchase treats as a failed start.
    if (member->value.IsInt64())
        return std::to_string(member->value.GetInt64());
    return "";
}

// Only a real JSON true counts: a missing member, the number 1 or the text "true" all give false.
bool isRecoveryReply(const HttpData& reply)
{
    const rapidjson::Value& json = reply.getResponseJson();
    if (!json.IsObject())
        return false;
    const auto member = json.FindMember("isRecovery");
    return member != json.MemberEnd() && member->value.IsBool() && member->value.GetBool();
}

} // namespace

// Answers at once from what is held locally; recoveryPurchase is the method that asks the store
// anew before it reads the same map.
bool BasePurchaseWnd::existPurchaseReceipt()
{
    return GameManager::isExistReceipt() || !IAPManager::getInstance()->getAndroidUnConsumedItemMap().empty();
}

void BasePurchaseWnd::reportPurchase(PurchaseResult result)
{
    // The callback is taken out and the member cleared before the call. A second report then finds
    // nothing to run, and a callback that starts another purchase keeps the new callback it has
    // just stored.
    PurchaseCallback callback = std::move(_purchaseCallback);
    _purchaseCallback = nullptr;
    if (callback)
        callback(result);
}

// The flag is this window's claim on one open overlay. beginPurchase raises it; verification may
// already have lowered it when finishPurchase comes here, and the second call then does nothing.
void BasePurchaseWnd::closePurchaseOverlay()
{
    // The overlay is counted: closing it twice would close another wait's.
    if (!_purchaseOverlayOpen)
        return;
    _purchaseOverlayOpen = false;
    LoadModalWnd::close();
}

// The report comes last because the callback may close the window or start the next purchase;
// restoring the tappable state after it would undo what it set.
void BasePurchaseWnd::finishPurchase(PurchaseResult result)
{
    closePurchaseOverlay();
    setTapable(true);
    reportPurchase(result);
}

void BasePurchaseWnd::beginPurchase(int purchaseId, const PurchaseCallback& callback)
{
    // Replaces a callback still held from before without running it, so a purchase must have been
    // reported before the next one begins.
    _purchaseCallback = callback;
    const std::weak_ptr<bool> alive = getAliveHandle();
    // The stored transaction id and receipt are loaded without a key, so there is one of each. An
    // unsettled purchase therefore blocks a new one, whose values would take its place.
    if (existPurchaseReceipt()) {
        // No overlay has been opened on this path, so it restores the window and reports directly
        // instead of going through finishPurchase.
        showMessage("LS_MSG_EXIST_PURCHASE_RECEIPT", "LS_TEXT_PURCHASE_RUBY", [this, alive] {
            if (alive.expired())
                return;
            setTapable(true);
            reportPurchase(PURCHASE_RESULT_FAILED);
        });
        return;
    }
    LoadModalWnd::open();
    // Raised together with the opening, so that closePurchaseOverlay can pair it with exactly one
    // close.
    _purchaseOverlayOpen = true;
    HttpInfo::getInstance()->reqBeginPurchaseTransaction(
        [this, alive, purchaseId](HttpData* reply) {
            if (alive.expired())
                return;
            // Every code but an accepted one ends the purchase here (its message, then this window closes
            // with 10, or with 1 for a suspended shop): the purchase's own overlay goes first, so nothing is
            // left taking the touches, and no other wait's overlay is closed in its place.
            if (!reply || reply->systemResultCode != 0)
                closePurchaseOverlay();
            // Given to the three-argument receiveBuyAnyHandler as its cancel step. The
            // two-argument form would close a loading overlay itself, and this purchase's overlay
            // is already down by then.
            const auto reopen = [this, alive] {
                if (!alive.expired())
                    close(E_RESULT_REOPEN);
            };
            receiveBuyAnyHandler(reply, [this, alive, purchaseId](HttpData* data) {
                if (!data || !data->isSuccess() || !data->isRunCallback())
                    return;
                const PurchaseProductMast* row =
                    PurchaseProductInfo::getInstance()->GetPurchaseProductMast(purchaseId);
                const std::string transactionId = transactionIdOf(*data);
                // Both are checked before the store is asked: without the row there is no product
                // id to buy, and without the transaction id the server could not be told how the
                // store step ended.
                if (!row || transactionId.empty()) {
                    showMessage("LS_MSG_FAILED_PURCHASE", "LS_TEXT_FAILED_PURCHASE", [this, alive] {
                        if (!alive.expired())
                            finishPurchase(PURCHASE_RESULT_FAILED);
                    });
                    return;
                }
                try {
                    // Stored before the store opens, because verification reads the id from
                    // storage and not from this callback; a later recovery pass depends on it in
                    // the same way.
                    GameManager::saveTransactionId(transactionId);
                } catch (const SaveXorStringError&) {
                    // Unkept, the transaction could not be joined to the store's receipt: the store is not
                    // asked, so nothing is bought that the restore pass would miss.
                    showMessage("LS_MSG_ERROR_READING_PURCHASE_INFO", "LS_TEXT_FAILED_PURCHASE", [this, alive] {
                        if (!alive.expired())
                            finishPurchase(PURCHASE_RESULT_FAILED);
                    });
                    return;
                }
                // The billing layer stores the receipt before it answers.
                CommonPlatform::purchase(
                    row->productId,
                    [this, alive, transactionId](int result, const std::string&, const std::string&) {
                        // The two text arguments are dropped, since verification loads the receipt
                        // and its signature from storage.
                        if (!alive.expired())
                            onStoreAnswer(result, transactionId);
                    });
            }, reopen);
        },
        purchaseId, false);
}

// Tells the server how the store step went, then shows the outcome. The replies to the pending,
// failed and cancelled notices are not looked at, so the purchase ends the same way whatever they
// say.
void BasePurchaseWnd::onStoreAnswer(int result, const std::string& transactionId)
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo* http = HttpInfo::getInstance();
    // Builds the closing step for an outcome without running it, so it can be handed to
    // showMessage. The alive check happens when the step runs, after the player has dismissed the
    // message.
    auto thenFinish = [this, alive](PurchaseResult outcome) {
        return [this, alive, outcome] {
            if (!alive.expired())
                finishPurchase(outcome);
        };
    };
    switch (result) {
    case STORE_PENDING:
        http->reqPendingPurchaseTransaction(
            [thenFinish](HttpData*) {
                showMessage("LS_TEXT_PURCHASE_PENDING", "LS_CAPTION_PURCHASE_PENDING",
                            thenFinish(PURCHASE_RESULT_PENDING));
            },
            transactionId);
        return;
    case STORE_ERROR:
    case STORE_ALREADY_OWNED:
        // Both answers end as a failure for the player; only the reason text sent to the server
        // differs.
        http->reqFailPurchaseTransaction(
            [thenFinish](HttpData*) {
                showMessage("LS_MSG_FAILED_PURCHASE", "LS_TEXT_FAILED_PURCHASE",
                            thenFinish(PURCHASE_RESULT_FAILED));
            },
            transactionId, result == STORE_ERROR ? "error" : "item already owned");
        return;
    case STORE_BOUGHT:
        verifyPurchaseReceiptForAndroid(
            [thenFinish](BasePurchaseWnd*, bool verified, bool isRecovery) {
                // A receipt the server refused bought nothing: its failure message was shown already.
                auto finish = thenFinish(verified ? PURCHASE_RESULT_COMPLETED : PURCHASE_RESULT_FAILED);
                // For a recovered purchase the result is reported after the extra message is
                // dismissed, otherwise at once.
                if (isRecovery)
                    showMessage("LS_MSG_PURCHASE_RECOVERY", "LS_TEXT_PURCHASE_RECOVERY", finish);
                else
                    finish();
            },
            0, false);
        return;
    // Any answer not listed above counts as cancelled. The closing step is run on the spot,
    // without a message, since the player made that choice.
    default:
        http->reqCancelPurchaseTransaction(
            [thenFinish](HttpData*) { thenFinish(PURCHASE_RESULT_CANCELLED)(); }, transactionId);
        return;
    }
}

void BasePurchaseWnd::verifyPurchaseReceiptForAndroid(const VerifyCallback& callback, int resendStatus,
                                                      bool flag)
{
    std::string productId;
    std::string transactionId;
    std::string receipt;
    std::string signature;
    // The four values are read together before anything is sent, so one that cannot be read stops
    // the request and the server never gets a partial set.
    try {
        productId = GameManager::loadProductId();
        transactionId = GameManager::loadTransactionId();
        receipt = GameManager::loadReceipt();
        signature = GameManager::loadReceiptCipheredPayload();
    } catch (const LoadUserKeyError&) {
        CommonDialog::showErrorMessage(getLocalizedString("LS_MSG_ERROR_READING_PURCHASE_INFO"),
                                       getLocalizedString("LS_TEXT_FAILED_PURCHASE"));
        return;
    }
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqVerifyPurchaseReceipt(
        [this, alive, callback, productId, flag](HttpData* reply) {
            // Without a reply the receipt stays stored, so a later recovery pass can offer it
            // again.
            if (!reply)
                return;
            if (reply->systemResultCode != 0) {
                // Refused: the receipt will not be offered again.
                GameManager::deleteReceipt();
                showMessage("LS_MSG_FAILED_PURCHASE", "LS_TEXT_PURCHASE_RUBY", [this, alive, callback] {
                    if (!alive.expired() && callback)
                        callback(this, false, false);
                });
                return;
            }
            // Looked up by the stored product id, because a recovery pass has no purchase id at
            // hand. The row may be missing: the price and purchase id are then 0 and the ruby
            // branch below is taken.
            const PurchaseProductMast* row =
                PurchaseProductInfo::getInstance()->getPurchaseProductMastFromProductId(productId);
            // The purchase event and the deletion belong to the purchase and not to the window, so
            // they come before the alive check. If the window is gone, the verified receipt is
            // still removed.
            TapjoyIntegration::sendPurchaseEvent(productId, row ? row->displayYen : 0);
            GameManager::deleteReceipt();
            if (alive.expired())
                return;
            // Keeps the window locked until the bought dialog takes over, and removes the overlay
            // so that it does not cover that dialog.
            if (!flag) {
                setTapable(false);
                closePurchaseOverlay();
            }
            const bool isRecovery = isRecoveryReply(*reply);
            const int purchaseId = row ? row->purchaseId : 0;
            BaseDialog* bought = nullptr;
            if (row && row->shopType == SHOP_TYPE_PACK) {
                AppsFlyerUtil::measureBuyPackEvent(purchaseId);
                bought = PackBoughtDialog::createWithPurchaseId(purchaseId);
            } else {
                AppsFlyerUtil::measureBuyRubyEvent(purchaseId);
                bought = RubyBoughtDialog::createWithPurchaseId(purchaseId);
            }
            auto done = [this, alive, callback, isRecovery](EResultCode) {
                if (!alive.expired() && callback)
                    callback(this, true, isRecovery);
            };
            // With no dialog to wait for, the closing step is called directly, so the caller still
            // hears the outcome.
            if (!bought) {
                done(E_RESULT_OK);
                return;
            }
            openDialogToFront(bought, done);
        },
        transactionId, receipt, signature, resendStatus, flag);
}

// Ends a recovery pass. recoveryPurchase locked the window, and both ways through here unlock it:
// at once without a dialog, otherwise when the dialog closes.
void BasePurchaseWnd::openRecoveryResult(BaseDialog* dialog)
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    if (!dialog) {
        setTapable(true);
        return;
    }
    openDialogToFront(dialog, [this, alive](EResultCode) {
        if (!alive.expired())
            setTapable(true);
    });
}

void BasePurchaseWnd::recoveryPurchase()
{
    // The tappable state doubles as the lock of the pass: a second call while one is running
    // returns here.
    if (!isTapable())
        return;
    setTapable(false);
    const std::weak_ptr<bool> alive = getAliveHandle();
    // The store's answer may come more than once; the pass runs once.
    auto answered = std::make_shared<bool>(false);
    CommonPlatform::getUnConsumedItem([this, alive, answered] {
        if (*answered || alive.expired())
            return;
        *answered = true;
        IAPManager* iap = IAPManager::getInstance();
        HttpInfo* http = HttpInfo::getInstance();
        // Borrowed pointers: the items stay owned by the map in IAPManager.
        std::vector<const AndroidUnConsumedItemInfo*> unconsumed;
        for (const auto& [productId, item] : iap->getAndroidUnConsumedItemMap())
            unconsumed.push_back(item.get());
        // With nothing unconsumed, a stored receipt is verified. If there is none either, the
        // server is still asked with an empty list, and dialog 1 follows whatever it replies.
        if (unconsumed.empty()) {
            if (GameManager::isExistReceipt()) {
                verifyPurchaseReceiptForAndroid(
                    [this](BasePurchaseWnd*, bool verified, bool) {
                        GameManager::deleteReceipt();
                        if (verified)
                            openRecoveryResult(RecoveryPurchase_2_Dialog::create());
                        else
                            openRecoveryResult(RecoveryPurchase_3_Dialog::create());
                    },
                    0, false);
                return;
            }
            http->reqRecoveryPurchaseReciptForGoogle(
                [this, alive](HttpData*) {
                    if (!alive.expired())
                        openRecoveryResult(RecoveryPurchase_1_Dialog::create());
                },
                unconsumed);
            return;
        }
        http->reqRecoveryPurchaseReciptForGoogle(
            [this, alive](HttpData* reply) {
                if (alive.expired())
                    return;
                if (!reply || reply->systemResultCode != 0) {
                    openRecoveryResult(RecoveryPurchase_3_Dialog::create());
                    return;
                }
                IAPManager* iap = IAPManager::getInstance();
                const std::vector<AndroidRecoveryTransactionInfo*> records =
                    iap->getAndroidRecoveryTransactionInfoes();
                if (records.empty()) {
                    openRecoveryResult(RecoveryPurchase_1_Dialog::create());
                    return;
                }
                int recovered = 0;
                std::set<std::string> settled;
                // Status 1 counts as recovered, and 0 and 1 both count as settled. For statuses 1,
                // 0 and 2, recovered is 1 and two product ids are settled; the third item stays
                // unconsumed.
                for (const AndroidRecoveryTransactionInfo* record : records) {
                    if (record->getStatus() == 1)
                        ++recovered;
                    if (record->getStatus() == 0 || record->getStatus() == 1)
                        settled.insert(record->getProductId());
                }
                // The map is read again instead of reusing the earlier list, so the pointers are
                // those held now, after the wait for the server.
                std::vector<AndroidUnConsumedItemInfo*> toConsume;
                for (const auto& [productId, item] : iap->getAndroidUnConsumedItemMap())
                    if (settled.count(productId))
                        toConsume.push_back(item.get());
                if (toConsume.empty()) {
                    openRecoveryResult(RecoveryPurchase_1_Dialog::create());
                    return;
                }
                // A stored receipt of a purchase the server has now settled is done with: kept, it would
                // block every later purchase and be refused as a failure at the next pass.
                try {
                    // If the stored product id cannot be read, the receipt is left alone and the
                    // consuming below still goes ahead.
                    if (GameManager::isExistReceipt() && settled.count(GameManager::loadProductId()))
                        GameManager::deleteReceipt();
                } catch (const LoadUserKeyError&) {
                }
                // Consumed only after the server has settled them: the store no longer reports a
                // consumed purchase, so doing it earlier could lose one.
                CommonPlatform::consumeItem(toConsume);
                // Cleared so that the next pass does not count these records again.
                iap->clearAndroidRecoveryTransactionInfo();
                if (recovered >= 1)
                    openRecoveryResult(RecoveryPurchase_2_Dialog::create());
                else
                    openRecoveryResult(RecoveryPurchase_1_Dialog::create());
            },
            unconsumed);
    });
}
