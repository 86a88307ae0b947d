/*
 * Gives the rainbow notices their shared OK button, placed in the layout part that each subclass
 * names.
 */
#include "Dialog/Stage/RainbowBaseDialog.h"

void RainbowBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getLayoutName(), "button_common_ok_1", E_RESULT_OK});
}
