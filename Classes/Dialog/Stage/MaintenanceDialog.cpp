/*
 * Shows the maintenance notice and adds a news button to the usual close button, which reports a
 * cancel.
 */
#include "Dialog/Stage/MaintenanceDialog.h"

#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/PlatformSettings.h"
#include "UI/Player/AnimationPlayer.h"

MaintenanceDialog* MaintenanceDialog::create()
{
    auto* dialog = new MaintenanceDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool MaintenanceDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart("dlg_maintenance") : nullptr;
    makeButton(layout, "button_all_opt_news_1", [this](AnimationPartSprite*) {
        // The guard against repeated taps wraps the opening, so quick taps don't open the page
        // several times.
        openWithPreventRepeatTap([] {
            // The address is read at the tap, not when the dialog is built; while it is empty the
            // button does nothing.
            const std::string& url = PlatformSettings::getInstance().newsPageUrl;
            if (!url.empty())
                CommonPlatform::openUrl(url);
        });
    });
    return true;
}

void MaintenanceDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
