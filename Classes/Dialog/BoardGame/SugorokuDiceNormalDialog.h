#pragma once
// The notice of a square that moves the piece: forward by a positive value, back by a negative one.
// Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuDiceNormalDialog : public BaseDialog
{
  public:
    /// A notice of a signed move (-6 to 6); null when init fails.
    static SugorokuDiceNormalDialog* createWithDice(int value);
    bool initWithDice(int value);
    [[nodiscard]] int getValue() const { return _value; }

  protected:
    SugorokuDiceNormalDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_notice"; }
    std::string getMotionName() override { return "dlg_sugoroku_dice_normal"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
    }

  private:
    int _value = 0;
};
