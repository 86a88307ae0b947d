#include "Dialog/Map/OvertakeBaseDialog.h"

#include "UI/Player/AnimationPlayer.h"

NumberSpriteCell* OvertakeBaseDialog::setCoinBadge(AnimationPlayer* /*badge*/, int /*coins*/)
{
    return nullptr;
}

void OvertakeBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
