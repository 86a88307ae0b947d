#pragma once
// The prize of a real-goods pack, opened from its row's picture; closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RealGoodsPackInfoDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RealGoodsPackInfoDialog* create();

  protected:
    RealGoodsPackInfoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otokuinfo_goods"; }
    std::string getMotionName() override { return "dlg_otokuinfo_goods"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
