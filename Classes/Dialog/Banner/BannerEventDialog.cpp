#include "Dialog/Banner/BannerEventDialog.h"

BannerEventDialog* BannerEventDialog::createWithEventId(const std::string& eventId, const std::string& pictureKey)
{
    auto* dialog = new BannerEventDialog();
    if (!dialog->initWithEventId(eventId, pictureKey)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BannerEventDialog::initWithEventId(const std::string& eventId, const std::string& pictureKey)
{
    _eventId = eventId;
    _pictureKey = pictureKey;
    return BannerBaseDialog::initWithUrl("", 0);
}

void BannerEventDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
