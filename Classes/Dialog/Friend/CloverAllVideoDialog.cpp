/*
 * Makes the question, deleting it at once if init fails, and ties its video button to E_RESULT_OK
 * and its close button to E_RESULT_CANCEL.
 */
#include "Dialog/Friend/CloverAllVideoDialog.h"

CloverAllVideoDialog* CloverAllVideoDialog::create()
{
    auto* dialog = new CloverAllVideoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CloverAllVideoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_video_clover-all", "button_all_video_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
