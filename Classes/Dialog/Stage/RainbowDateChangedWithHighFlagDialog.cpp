/*
 * Creates the notice that points to the great flags or next stages, and returns null if init
 * fails.
 */
#include "Dialog/Stage/RainbowDateChangedWithHighFlagDialog.h"

RainbowDateChangedWithHighFlagDialog* RainbowDateChangedWithHighFlagDialog::create()
{
    auto* dialog = new RainbowDateChangedWithHighFlagDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
