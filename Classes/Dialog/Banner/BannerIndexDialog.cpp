#include "Dialog/Banner/BannerIndexDialog.h"

BannerIndexDialog* BannerIndexDialog::create()
{
    auto* dialog = new BannerIndexDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BannerIndexDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
