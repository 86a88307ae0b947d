#include "Dialog/BoardGame/SugorokuPointRewardDialog.h"

SugorokuPointRewardDialog* SugorokuPointRewardDialog::create()
{
    auto* dialog = new SugorokuPointRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
