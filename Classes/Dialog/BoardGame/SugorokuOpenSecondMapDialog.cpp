/*
 * Creates the second-map notice and hands it to the autorelease pool once init succeeds.
 */
#include "Dialog/BoardGame/SugorokuOpenSecondMapDialog.h"

SugorokuOpenSecondMapDialog* SugorokuOpenSecondMapDialog::create()
{
    auto* dialog = new SugorokuOpenSecondMapDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
