#include "Dialog/Banner/BannerDialog.h"

#include "UI/Player/AnimationPlayer.h"

BannerDialog* BannerDialog::createWithLink(int bannerNo, const std::string& linkUrl, const std::string& popUpUrl,
                                           const std::string& bannerText, int bannerType)
{
    auto* dialog = new BannerDialog();
    // An empty URL would make it the news index.
    if (popUpUrl.empty() || !dialog->initWithLink(bannerNo, popUpUrl, linkUrl, bannerText, bannerType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BannerDialog::initWithLink(int id, const std::string& url, const std::string& link, const std::string& text,
                                int type)
{
    if (!BannerBaseDialog::initWithLink(id, url, link, text, type))
        return false;
    if (!_mainPlayer)
        return true;
    if (_bannerType != 0) {
        for (const char* part : {"ui_check_base", "button_common_check_1", "button_common_check_empty_1",
                                 "ui_txt_news_off", "ui_txt_news_off_eternity"})
            _mainPlayer->setPartVisible(part, false);
        return true;
    }
    _mainPlayer->makeCheckButton("button_common_check_1", "button_common_check_empty_1", _notDisplay,
                                 [this](bool on) { _notDisplay = on; });
    return true;
}

void BannerDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
}
