#include "Dialog/Map/ShareFriendDialog.h"

ShareFriendDialog* ShareFriendDialog::createWithData(int coins, int stageId, const std::vector<std::string>& friendIds)
{
    auto* dialog = new ShareFriendDialog();
    if (!dialog->initWithData(coins, stageId, friendIds)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ShareFriendDialog::initWithData(int /*coins*/, int stageId, const std::vector<std::string>& friendIds)
{
    _stageId = stageId;
    _friendIds = friendIds;
    return init();
}

void ShareFriendDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_share_friend", "button_common_cancel", E_RESULT_CANCEL});
}
