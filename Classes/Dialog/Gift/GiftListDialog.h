#pragma once
// The gift box list; its rows, claims and notices are the gift box's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class GiftListDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static GiftListDialog* create();


  protected:
    GiftListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftlist"; }
    std::string getMotionName() override { return "dlg_giftlist"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
