#include "Dialog/Shop/RubyShopDialog.h"

RubyShopDialog* RubyShopDialog::create()
{
    auto* dialog = new RubyShopDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void RubyShopDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_close2_1", static_cast<EResultCode>(1)}});
}

RubyShopDialog* getRubyShopDialog()
{
    return RubyShopDialog::create();
}
