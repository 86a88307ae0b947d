/*
 * Builds the ruby sale note, hands it out autoreleased, and gives it a single close button that
 * reports OK.
 */
#include "Dialog/Gacha/BeginnerRubySaleInfoDialog.h"

BeginnerRubySaleInfoDialog* BeginnerRubySaleInfoDialog::create()
{
    auto* dialog = new BeginnerRubySaleInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BeginnerRubySaleInfoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
