#pragma once
// The beginner missions and their rewards. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class BeginnerMissionDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static BeginnerMissionDialog* create();

  protected:
    BeginnerMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_pomuchallenge.ssbp"; }
    std::string getDataKey() override { return "ui_menu_pomuchallenge"; }
    std::string getSsaeName() override { return "anm_dlg_pomuchallenge"; }
    std::string getMotionName() override { return "dlg_pomuchallenge"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
