#include "Dialog/Shop/RubyKotobukiDialog.h"

RubyKotobukiDialog* RubyKotobukiDialog::createWithSuperFlag(bool superFlag)
{
    auto* dialog = new RubyKotobukiDialog();
    if (!dialog->initWithSuperFlag(superFlag)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RubyKotobukiDialog::initWithSuperFlag(bool superFlag)
{
    _superFlag = superFlag;
    return BaseDialog::init();
}

void RubyKotobukiDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
