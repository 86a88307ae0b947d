#include "Dialog/Profile/ProfileOtherCraftDialog.h"

#include "Data/SimplePlayerData.h"

ProfileOtherCraftDialog* ProfileOtherCraftDialog::createWithSimplePlayerData(const SimplePlayerData* summary)
{
    auto* dialog = new ProfileOtherCraftDialog();
    if (!dialog->initWithSimplePlayerData(summary)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfileOtherCraftDialog::initWithSimplePlayerData(const SimplePlayerData* summary)
{
    if (!summary)
        return false;
    _playerId = summary->getPlayerId();
    return BaseDialog::init();
}

void ProfileOtherCraftDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
