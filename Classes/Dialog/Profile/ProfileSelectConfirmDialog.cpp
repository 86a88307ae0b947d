/*
 * Shows the chosen save for confirmation in the layout of the linked provider. The link type is
 * read first, because getMotionName() depends on it and names both the motion and the layout part.
 */
#include "Dialog/Profile/ProfileSelectConfirmDialog.h"

#include "App/PlayerData.h"
#include "UI/Player/AnimationPlayer.h"

ProfileSelectConfirmDialog* ProfileSelectConfirmDialog::createWithProfile(const ProfileData& summary, bool linked)
{
    auto* dialog = new ProfileSelectConfirmDialog();
    if (!dialog->initWithProfile(summary, linked)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string ProfileSelectConfirmDialog::getMotionName()
{
    if (_connectType == PlayerData::CONNECT_GOOGLE)
        return "dlg_confirm_google";
    if (_connectType == PlayerData::CONNECT_APPLE)
        return "dlg_confirm_apple";
    return "";
}

bool ProfileSelectConfirmDialog::initWithProfile(const ProfileData& summary, bool linked)
{
    const PlayerData* me = myPlayer();
    _connectType = me ? me->getAccountLinkType() : PlayerData::CONNECT_NONE;
    // A link type other than Google or Apple has no layout here, so creation fails before init()
    // runs.
    if (getMotionName().empty() || !init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getMotionName()) : nullptr;
    if (!layout)
        return true;
    if (linked) {
        // The provider's save goes into part 4 for Apple and part 2 for Google.
        drawSummary(layout, _connectType == PlayerData::CONNECT_APPLE ? "set_connect_data_4" : "set_connect_data_2",
                    summary);
    } else {
        // This device's save belongs to no provider, so the provider bases and their data parts
        // are hidden before part 1 is filled.
        for (const char* part : {"ui_connect_base_apple", "ui_connect_base_google", "ui_connect_base_facebook",
                                 "set_connect_data_4", "set_connect_data_3", "set_connect_data_2"})
            layout->setPartVisible(part, false);
        drawSummary(layout, "set_connect_data_1", summary);
    }
    makeButtonWithResultCode(layout, "button_common_ok_1", E_RESULT_OK);
    makeButtonWithResultCode(layout, "button_common_cancel_1", E_RESULT_CANCEL);
    return true;
}
