#include "Dialog/Friend/MaintenanceBeforeDialog.h"

MaintenanceBeforeDialog* MaintenanceBeforeDialog::create()
{
    auto* dialog = new MaintenanceBeforeDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MaintenanceBeforeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_maintenance_before", "button_common_ok_2", E_RESULT_OK});
}
