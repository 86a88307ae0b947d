#include "Dialog/BoardGame/SugorokuTutorialDialog.h"

SugorokuTutorialDialog* SugorokuTutorialDialog::create()
{
    auto* dialog = new SugorokuTutorialDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
