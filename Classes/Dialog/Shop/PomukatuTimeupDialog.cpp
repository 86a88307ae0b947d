/*
 * Shows a message with one close button; the openers act on the closing itself and ignore the
 * result code.
 */
#include "Dialog/Shop/PomukatuTimeupDialog.h"

PomukatuTimeupDialog* PomukatuTimeupDialog::create()
{
    auto* dialog = new PomukatuTimeupDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PomukatuTimeupDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
