#include "Dialog/Map/DinnerFlagUnlockDialog.h"

#include "Dialog/Map/DinnerMapUnlockDialog.h"

DinnerFlagUnlockDialog* DinnerFlagUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new DinnerFlagUnlockDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DinnerFlagUnlockDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_maplock_dinner_stage", "button_common_ok_2", E_RESULT_OK});
    settings.push_back({"dlg_maplock_dinner_stage", "button_common_cancel_2", E_RESULT_CANCEL});
}

int DinnerFlagUnlockDialog::getFlagValue() const
{
    return DinnerMapUnlockDialog::getDinnerFlagValue(_mapId - 1);
}
