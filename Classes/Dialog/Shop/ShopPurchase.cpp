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
                dialog->receiveBuyAnyHandler(reply, [bought](HttpData*) {
                    if (bought)
                        bought();
                });
            });
        },
        false);
}
