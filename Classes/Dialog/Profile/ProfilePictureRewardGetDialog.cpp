#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"

ProfilePictureRewardGetDialog* ProfilePictureRewardGetDialog::createWithPictureId(int pictureId, int amount)
{
    auto* dialog = new ProfilePictureRewardGetDialog();
    if (!dialog->initWithPictureId(pictureId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfilePictureRewardGetDialog::initWithPictureId(int pictureId, int amount)
{
    _pictureId = pictureId;
    _amount = amount;
    return BaseDialog::init();
}

void ProfilePictureRewardGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
