#include "Dialog/Banner/EventDetailDialog.h"

EventDetailDialog* EventDetailDialog::createWithPage(const std::string& pageDataKey, const std::string& animation)
{
    auto* dialog = new EventDetailDialog();
    if (!dialog->initWithPage(pageDataKey, animation)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventDetailDialog::initWithPage(const std::string& pageDataKey, const std::string& animation)
{
    _pageDataKey = pageDataKey.empty() ? "ui_menu_main" : pageDataKey;
    return initWithUrl(animation, 0);
}

void EventDetailDialog::onEnter()
{
    // The page replaces the base's step on entering.
    NoTutorialBaseDialog::onEnter();
    initPageView();
}

void EventDetailDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
