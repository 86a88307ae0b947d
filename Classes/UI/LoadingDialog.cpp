#include "UI/LoadingDialog.h"

LoadingDialog* LoadingDialog::create()
{
    auto* dialog = new LoadingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
