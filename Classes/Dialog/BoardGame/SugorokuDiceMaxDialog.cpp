/*
 * Creates the dice limit notice, whose texts and button come from the overrides in its header.
 */
#include "Dialog/BoardGame/SugorokuDiceMaxDialog.h"

SugorokuDiceMaxDialog* SugorokuDiceMaxDialog::create()
{
    auto* dialog = new SugorokuDiceMaxDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
