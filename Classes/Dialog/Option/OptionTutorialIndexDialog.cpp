#include "Dialog/Option/OptionTutorialIndexDialog.h"

OptionTutorialIndexDialog* OptionTutorialIndexDialog::createWithPage(int page)
{
    auto* dialog = new OptionTutorialIndexDialog();
    if (!dialog->initWithPage(page)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OptionTutorialIndexDialog::initWithPage(int page)
{
    _page = page;
    return BaseDialog::init();
}

void OptionTutorialIndexDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
