/*
 * Builds an autoreleased notice with one OK button, which is looked up in the part named by
 * getLayoutName and carries the code 0.
 */
#include "Dialog/Map/DownloadAddDialog.h"

DownloadAddDialog* DownloadAddDialog::create()
{
    auto* dialog = new DownloadAddDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DownloadAddDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{getLayoutName(), "button_common_ok_1", static_cast<EResultCode>(0)}});
}
