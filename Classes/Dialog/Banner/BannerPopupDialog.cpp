#include "Dialog/Banner/BannerPopupDialog.h"

BannerPopupDialog* BannerPopupDialog::createWithLink(int bannerNo, const std::string& linkUrl,
                                                     const std::string& pictureUrl, const std::string& picturePath,
                                                     int bannerType)
{
    auto* dialog = new BannerPopupDialog();
    if (!dialog->initWithLink(bannerNo, linkUrl, pictureUrl, picturePath, bannerType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BannerPopupDialog::initWithLink(int bannerNo, const std::string& linkUrl, const std::string& pictureUrl,
                                     const std::string& picturePath, int bannerType)
{
    _bannerNo = bannerNo;
    _linkUrl = linkUrl;
    _pictureUrl = pictureUrl;
    _picturePath = picturePath;
    _bannerType = bannerType;
    return NoTutorialBaseDialog::init();
}

void BannerPopupDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
