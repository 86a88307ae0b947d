#include "Dialog/Mission/AreaMissionDialog.h"

AreaMissionDialog* AreaMissionDialog::createWithAreaId(int areaId, int mapType)
{
    auto* dialog = new AreaMissionDialog();
    dialog->_areaId = areaId;
    dialog->_mapType = mapType;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void AreaMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
