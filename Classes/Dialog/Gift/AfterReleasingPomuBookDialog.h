#pragma once
// A gift that waits for the character book's release. OK closes it with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class AfterReleasingPomuBookDialog : public NoTutorialBaseDialog
{
  public:
    /// Null when init fails.
    static AfterReleasingPomuBookDialog* create();

  protected:
    AfterReleasingPomuBookDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_qr.ssbp"; }
    std::string getDataKey() override { return "ui_qr"; }
    std::string getSsaeName() override { return "anm_dlg_qr_locked"; }
    std::string getMotionName() override { return "dlg_qr_locked"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"qr_scan_release", "button_common_ok_1", E_RESULT_OK});
    }
};
