/*
 * Creates the notice that the challenge has ended; a dialog whose init fails is never handed out.
 */
#include "Dialog/Stage/RainbowEndDialog.h"

RainbowEndDialog* RainbowEndDialog::create()
{
    auto* dialog = new RainbowEndDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
