#pragma once
// The notice after a material trade: the material received and how many I
// hold now (at most 9999 shown). Its OK tells the trade list and the craft
// map to refresh; any other close says nothing.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CraftTradeDoneDialog : public BaseDialog
{
  public:
    /// Null when init fails.
    static CraftTradeDoneDialog* createWithMaterialId(int materialId);
    bool initWithMaterialId(int materialId);
    /// On 0 "event_craftTradeUpdate", then "event_craftItemCntUpdate"; then closes.
    void close(EResultCode code) override;

  protected:
    CraftTradeDoneDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_wnd_s"; }
    std::string getMotionName() override { return "dlg_craft_trade_done"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
