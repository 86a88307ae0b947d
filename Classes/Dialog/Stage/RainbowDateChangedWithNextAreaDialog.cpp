/*
 * Creates the notice that points to the next area, handing it to the autorelease pool once init
 * succeeds.
 */
#include "Dialog/Stage/RainbowDateChangedWithNextAreaDialog.h"

RainbowDateChangedWithNextAreaDialog* RainbowDateChangedWithNextAreaDialog::create()
{
    auto* dialog = new RainbowDateChangedWithNextAreaDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
