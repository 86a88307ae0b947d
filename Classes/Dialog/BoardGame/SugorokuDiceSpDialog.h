#pragma once
// Confirms the use of a special die: 0 use, 1 close.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuDiceSpDialog : public BaseDialog
{
  public:
    /// The confirmation for a special die (7001 to 7006); null when init fails.
    static SugorokuDiceSpDialog* createWithCommodityId(int commodityId);
    bool initWithCommodityId(int commodityId);
    [[nodiscard]] int getCommodityId() const { return _commodityId; }

  protected:
    SugorokuDiceSpDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_notice"; }
    std::string getMotionName() override { return "dlg_sugoroku_dice_sp"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"dlg_sugoroku_dice_sp_notice", "button_sugoroku_use_1", E_RESULT_OK});
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    }

  private:
    int _commodityId = 0;
};
