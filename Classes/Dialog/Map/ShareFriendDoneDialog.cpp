/*
 * Builds the notice shown for a sent brag, with a single OK button; a dialog whose init fails is
 * deleted at once.
 */
#include "Dialog/Map/ShareFriendDoneDialog.h"

ShareFriendDoneDialog* ShareFriendDoneDialog::create()
{
    auto* dialog = new ShareFriendDoneDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ShareFriendDoneDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_friend_done", "button_common_ok_1", E_RESULT_OK});
}
