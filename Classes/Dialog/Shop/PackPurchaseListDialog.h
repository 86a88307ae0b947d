#pragma once
// The list of value packs; its rows, sale timers and purchases are the shop's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PackPurchaseListDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static PackPurchaseListDialog* create();


  protected:
    PackPurchaseListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otokushop"; }
    std::string getMotionName() override { return "dlg_otokushop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
