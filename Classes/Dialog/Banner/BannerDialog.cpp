#include "Dialog/Banner/BannerDialog.h"

BannerDialog* BannerDialog::createWithLink(int bannerNo, const std::string& linkUrl, const std::string& popUpUrl,
                                           const std::string& picturePath, int bannerType)
{
    auto* dialog = new BannerDialog();
    dialog->_linkUrl = linkUrl;
    dialog->_picturePath = picturePath;
    dialog->_bannerType = bannerType;
    // An empty URL would make it the news index.
    if (popUpUrl.empty() || !dialog->initWithUrl(popUpUrl, bannerNo)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BannerDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
