/*
 * Builds the notice that a picture reached the gallery, with one OK button; ShareImage opens it
 * and continues when it closes.
 */
#include "Dialog/Map/ShareSavePictureDialog.h"

ShareSavePictureDialog* ShareSavePictureDialog::create()
{
    auto* dialog = new ShareSavePictureDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ShareSavePictureDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_share_share_save_1", "button_common_ok_1", E_RESULT_OK});
}
