/*
 * Opens the coin shop through the window and turns its close code into one of two optional
 * callbacks.
 */
#include "Dialog/Shop/CoinLackDialog.h"

#include "Dialog/Shop/CoinShopDialog.h"
#include "UI/BaseWnd.h"

void CoinLackDialog::doCoinLack(BaseWnd* window, const std::function<void()>& onPurchase,
                                const std::function<void()>& onCancel)
{
    // Without a window neither callback runs. The shop is passed as a factory, so the window
    // decides when to create it.
    if (!window)
        return;
    // A close with 10 never reaches the callback: the shop stack opens a fresh shop itself.
    window->openShopDialog([]() -> BaseDialog* { return CoinShopDialog::create(); },
                           [onPurchase, onCancel](EResultCode code) {
                               // Both functions are captured by copy, since the caller's
                               // references may be gone when the shop closes. Each is tested
                               // first, because calling an empty std::function throws.
                               if (code == E_RESULT_OK) {
                                   if (onPurchase)
                                       onPurchase();
                               } else if (code == E_RESULT_CANCEL) {
                                   if (onCancel)
                                       onCancel();
                               }
                           },
                           false);
}
