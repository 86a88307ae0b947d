#include "Dialog/Reward/GreeAdsDialog.h"

GreeAdsDialog* GreeAdsDialog::createWithUrl(const std::string& url)
{
    auto* dialog = new GreeAdsDialog();
    if (!dialog->initWithUrl(url)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GreeAdsDialog::initWithUrl(const std::string& url)
{
    _url = url;
    return BaseDialog::init();
}

void GreeAdsDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
