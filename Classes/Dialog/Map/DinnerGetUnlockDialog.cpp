#include "Dialog/Map/DinnerGetUnlockDialog.h"

DinnerGetUnlockDialog* DinnerGetUnlockDialog::create()
{
    auto* dialog = new DinnerGetUnlockDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DinnerGetUnlockDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_maplock_dinner_get", "button_common_ok_2", E_RESULT_OK});
}
