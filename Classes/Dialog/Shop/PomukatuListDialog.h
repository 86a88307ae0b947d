#pragma once
// The activity-ticket exchange list; its rows and trades are the exchange's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PomukatuListDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static PomukatuListDialog* create();


  protected:
    PomukatuListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_pomukatu.ssbp"; }
    std::string getDataKey() override { return "ui_menu_pomukatu"; }
    std::string getSsaeName() override { return "anm_dlg_pomukatu_main"; }
    std::string getMotionName() override { return "dlg_pomukatu_main"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
