/*
 * Builds an autoreleased offer whose area is stored before init runs, so getMapId already answers
 * during init; the settings pair an OK with a cancel button.
 */
#include "Dialog/Map/MovieUnlockDialog.h"

MovieUnlockDialog* MovieUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new MovieUnlockDialog();
    dialog->_mapId = mapId;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MovieUnlockDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_maplock_s_dlg_maplock_vide_1", "button_video", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
