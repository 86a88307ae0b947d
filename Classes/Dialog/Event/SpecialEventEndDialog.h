#pragma once
// Tells that the special event has ended, with the special event's banner. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SpecialEventEndDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static SpecialEventEndDialog* create();
    bool init() override;

  protected:
    SpecialEventEndDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_qr.ssbp"; }
    std::string getDataKey() override { return "ui_qr"; }
    std::string getSsaeName() override { return "anm_dlg_qr_end"; }
    std::string getMotionName() override { return "dlg_qr_end"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
