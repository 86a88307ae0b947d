#pragma once
// Tells that the dice were bought; the map plays the dice it got. Closes with 0.

#include "Dialog/BoardGame/SugorokuShopBaseDialog.h"

#include <vector>

class SugorokuDiceBoughtDialog : public SugorokuShopBaseDialog
{
  public:
    /// The notice for a pack of the rate's dice (1 or 5); null when init fails.
    static SugorokuDiceBoughtDialog* createWithRateId(int rate);
    bool initWithRateId(int rate);
    [[nodiscard]] int getRateId() const { return _rate; }

  protected:
    SugorokuDiceBoughtDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_sugoroku_dice"; }
    std::string getMotionName() override { return "dlg_sugoroku_dice_bought"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"dlg_dice_bought", "button_common_ok_1", E_RESULT_OK});
    }

  private:
    int _rate = 1;
};
