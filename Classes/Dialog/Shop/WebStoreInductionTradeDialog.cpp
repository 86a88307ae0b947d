/*
 * Builds the notice in two phases: a failed init deletes it, a successful one hands it to the
 * autorelease pool.
 */
#include "Dialog/Shop/WebStoreInductionTradeDialog.h"

WebStoreInductionTradeDialog* WebStoreInductionTradeDialog::create()
{
    auto* dialog = new WebStoreInductionTradeDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
