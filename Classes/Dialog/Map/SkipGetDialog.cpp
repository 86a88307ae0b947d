/*
 * Builds a notice with a single OK button, placed in the part that getLayoutName gives and
 * reporting result 0.
 */
#include "Dialog/Map/SkipGetDialog.h"

SkipGetDialog* SkipGetDialog::create()
{
    auto* dialog = new SkipGetDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SkipGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{getLayoutName(), "button_common_ok_1", static_cast<EResultCode>(0)}});
}
