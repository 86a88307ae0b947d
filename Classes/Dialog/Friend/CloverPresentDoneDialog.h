#pragma once
// Tells that a clover was presented to a friend; closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CloverPresentDoneDialog : public BaseDialog
{
  public:
    /// A new notice; null when init fails.
    static CloverPresentDoneDialog* create();

  protected:
    CloverPresentDoneDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendask.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendask"; }
    std::string getSsaeName() override { return "anm_dlg_friendask_s"; }
    std::string getMotionName() override { return "dlg_clover_send_done_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
