/*
 * Opens the ruby shop on a window and turns its result code into one of two callbacks or another
 * round of the same flow.
 */
#include "Dialog/Stage/RubyLackDialog.h"

#include "Dialog/Shop/RubyShopDialog.h"
#include "UI/BaseWnd.h"
#include "engine/RefPtr.h"

void RubyLackDialog::doRubyLack(BaseWnd* window, const std::function<void()>& onPurchase,
                                const std::function<void()>& onOther)
{
    if (!window)
        return;
    // The callback keeps a raw window pointer, so this weak handle tells it whether the window
    // still exists when the shop closes.
    std::weak_ptr<bool> alive = window->getAliveHandle();
    window->openShopDialog([]() -> BaseDialog* { return getRubyShopDialog(); },
                           [window, alive, onPurchase, onOther](EResultCode code) {
                               if (alive.expired())
                                   return;
                               if (code == E_RESULT_OK) {
                                   if (onPurchase)
                                       onPurchase();
                               } else if (code == E_RESULT_REOPEN) {
                                   // Starts over with the same callbacks, so they still run after
                                   // the reopened shop closes.
                                   doRubyLack(window, onPurchase, onOther);
                               } else if (onOther) {
                                   onOther();
                               }
                           },
                           true);
}
