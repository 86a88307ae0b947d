/*
 * Creates the notice of newly drawn challenge stages, deleting it again if init fails.
 */
#include "Dialog/Stage/RainbowDateChangedDialog.h"

RainbowDateChangedDialog* RainbowDateChangedDialog::create()
{
    auto* dialog = new RainbowDateChangedDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
