#include "Dialog/Shop/CoinLackDialog.h"

#include "Dialog/Shop/CoinShopDialog.h"
#include "UI/BaseWnd.h"

void CoinLackDialog::doCoinLack(BaseWnd* window, const std::function<void()>& onPurchase,
                                const std::function<void()>& onCancel)
{
    if (!window)
        return;
    window->openShopDialog([]() -> BaseDialog* { return CoinShopDialog::create(); },
                           [onPurchase, onCancel](EResultCode code) {
                               const std::function<void()>& next = code == E_RESULT_OK ? onPurchase : onCancel;
                               if (next)
                                   next();
                           },
                           false);
}
