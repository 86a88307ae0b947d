#pragma once
// Asks before the rewarded video that presents a clover to every friend: its video button closes with
// 0 (watch), the close button with 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class CloverAllVideoDialog : public NoTutorialBaseDialog
{
  public:
    /// A new question; null when init fails.
    static CloverAllVideoDialog* create();
    /// The part holding the question's contents.
    [[nodiscard]] virtual std::string getLayoutName() { return "dlg_video_clover-all"; }

  protected:
    CloverAllVideoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendranking.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendranking"; }
    std::string getSsaeName() override { return "anm_dlg_video_clover-all"; }
    std::string getMotionName() override { return "dlg_video_clover-all"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
