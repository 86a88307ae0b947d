/*
 * Creates the dialog through the inherited init and returns it autoreleased, or null on failure.
 */
#include "Dialog/BoardGame/SugorokuVideoCheckDialog.h"

SugorokuVideoCheckDialog* SugorokuVideoCheckDialog::create()
{
    auto* dialog = new SugorokuVideoCheckDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
