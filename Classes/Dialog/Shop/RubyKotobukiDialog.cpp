#include "Dialog/Shop/RubyKotobukiDialog.h"

RubyKotobukiDialog* RubyKotobukiDialog::createWithSuperFlg(bool superOffer)
{
    auto* dialog = new RubyKotobukiDialog();
    dialog->_super = superOffer;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void RubyKotobukiDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
