/*
 * Chains three asynchronous steps: the checker's sale check, the caller's send with taps turned
 * off, and the dialog's own routing of the reply. The dialog may be destroyed between any of them,
 * so the steps share a weak alive handle and test it before they use the raw pointer.
 */
#include "Dialog/Shop/ShopPurchase.h"

#include "UI/BaseWnd.h"
#include "UI/EventNewlyInitiatedChecker.h"

void ShopPurchase::buy(BaseWnd* dialog, EventNewlyInitiatedChecker* checker, const Send& send,
                       const std::function<void()>& bought)
{
    if (!dialog || !checker || !send)
        return;
    const std::weak_ptr<bool> alive = dialog->getAliveHandle();
    checker->doProcWithEventCheck(
        dialog,
        [dialog, alive, send, bought] {
            if (alive.expired())
                return;
            dialog->setTapable(false);
            send([dialog, alive, bought](HttpData* reply) {
                if (alive.expired() || !reply)
                    return;
                dialog->receiveBuyAnyHandler(reply, [dialog, alive, bought](HttpData* answered) {
                    // Taps come back on only once the refusal message is done. After an accepted
                    // reply nothing here turns them on, so that is left to `bought` or the dialog.
                    // A null answer is reported with code -1.
                    if (!BaseWnd::isPurchased(answered)) {
                        // A refusal the request lets through (an event over) bought nothing: say so, and the
                        // dialog takes taps again.
                        BaseWnd::showRefusalMessage(answered ? answered->systemResultCode : -1, [dialog, alive] {
                            if (!alive.expired())
                                dialog->setTapable(true);
                        });
                        return;
                    }
                    if (bought)
                        bought();
                });
            });
        },
        false);
}
