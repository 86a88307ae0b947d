#pragma once
// Asks whether to buy one or five dice for their rubies: 0 buy, 1 cancel.

#include "Dialog/BoardGame/SugorokuShopBaseDialog.h"

#include <vector>

class SugorokuDiceAskDialog : public SugorokuShopBaseDialog
{
  public:
    /// The question for a pack of the rate's dice (1 or 5); null when init fails.
    static SugorokuDiceAskDialog* createWithRateId(int rate);
    bool initWithRateId(int rate);
    [[nodiscard]] int getRateId() const { return _rate; }

  protected:
    SugorokuDiceAskDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_sugoroku_dice"; }
    std::string getMotionName() override { return "dlg_sugoroku_dice_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"dlg_dice_ask", "button_common_ok_1", E_RESULT_OK});
        settings.push_back({"dlg_dice_ask", "button_common_cancel_2", E_RESULT_CANCEL});
    }

  private:
    int _rate = 1;
};
