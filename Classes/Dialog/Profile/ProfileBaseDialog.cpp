#include "Dialog/Profile/ProfileBaseDialog.h"

bool ProfileBaseDialog::initWithPlayerId(const std::string& playerId)
{
    _playerId = playerId;
    return BaseDialog::init();
}

void ProfileBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
