/*
 * Wires the OK button to close the dialog and then open the update page named in the platform
 * settings.
 */
#include "Dialog/Stage/UpdateDialog.h"

#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/PlatformSettings.h"
#include "UI/Player/AnimationPlayer.h"

UpdateDialog* UpdateDialog::create()
{
    auto* dialog = new UpdateDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool UpdateDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart("dlg_update_dlg_update_1") : nullptr;
    makeButton(layout, "button_common_ok_2", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Nothing of the dialog is used after this call: the URL belongs to the settings, and when
        // it is empty the dialog just closes.
        close(E_RESULT_OK);
        const std::string& url = PlatformSettings::getInstance().appUpdatePageUrl;
        if (!url.empty())
            CommonPlatform::openUrl(url);
    });
    return true;
}
