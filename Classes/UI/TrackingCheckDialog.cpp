#include "UI/TrackingCheckDialog.h"

TrackingCheckDialog* TrackingCheckDialog::createWithFirstFlg(bool firstTime)
{
    auto* dialog = new TrackingCheckDialog();
    if (!dialog->initWithFirstFlg(firstTime)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool TrackingCheckDialog::initWithFirstFlg(bool firstTime)
{
    // The motion and the button's layout depend on the flag: it is set before the base builds them.
    _firstTime = firstTime;
    if (!NoTutorialBaseDialog::init())
        return false;
    setName(NODE_NAME);
    return true;
}

void TrackingCheckDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({_firstTime ? "dlg_tracking_dlg_tracking_1" : "dlg_tracking_dlg_tracking_2",
                        "button_common_next", E_RESULT_OK});
}
