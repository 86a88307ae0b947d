#include "Dialog/Option/OptionTutorialPageDialog.h"

OptionTutorialPageDialog* OptionTutorialPageDialog::createWithPage(int page)
{
    auto* dialog = new OptionTutorialPageDialog();
    if (!dialog->initWithPage(page)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OptionTutorialPageDialog::initWithPage(int page)
{
    _page = page;
    return BaseDialog::init();
}

void OptionTutorialPageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
