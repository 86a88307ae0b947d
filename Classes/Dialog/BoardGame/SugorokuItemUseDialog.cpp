/*
 * Creates the confirmation and hands it to the autorelease pool once init succeeds.
 */
#include "Dialog/BoardGame/SugorokuItemUseDialog.h"

SugorokuItemUseDialog* SugorokuItemUseDialog::create()
{
    auto* dialog = new SugorokuItemUseDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
