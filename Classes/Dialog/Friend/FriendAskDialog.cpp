#include "Dialog/Friend/FriendAskDialog.h"

FriendAskDialog* FriendAskDialog::createWithMapId(int mapId)
{
    auto* dialog = new FriendAskDialog();
    dialog->_mapId = mapId;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void FriendAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    settings.push_back({nullptr, "button_all_foot_friend_1", static_cast<EResultCode>(201)});
}
