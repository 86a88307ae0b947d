/*
 * Builds the news banner popup and gives it its single button, a close button that returns
 * E_RESULT_CANCEL. Creation yields null for an empty page URL or a failed init, so callers must
 * check the result.
 */
#include "Dialog/Banner/BannerPopupDialog.h"

BannerPopupDialog* BannerPopupDialog::createWithLink(int bannerNo, const std::string& linkUrl,
                                                     const std::string& pictureUrl, const std::string& bannerText,
                                                     int bannerType)
{
    auto* dialog = new BannerPopupDialog();
    // An empty URL would make it the news index.
    if (pictureUrl.empty() || !dialog->initWithLink(bannerNo, pictureUrl, linkUrl, bannerText, bannerType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BannerPopupDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
