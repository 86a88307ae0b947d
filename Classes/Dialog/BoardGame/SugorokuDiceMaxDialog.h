#pragma once
// Tells that the dice are at their limit. Closes with 0.

#include "Dialog/BoardGame/SugorokuShopBaseDialog.h"

#include <vector>

class SugorokuDiceMaxDialog : public SugorokuShopBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static SugorokuDiceMaxDialog* create();

  protected:
    SugorokuDiceMaxDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_sugoroku_dice_max"; }
    std::string getMotionName() override { return "dice_max"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"dlg_sugoroku_dice_max", "button_common_ok_1", E_RESULT_OK});
    }
};
