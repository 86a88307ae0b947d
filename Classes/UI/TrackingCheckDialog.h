#pragma once
// Explains ad tracking before the platform's own consent prompt (first time) or after the player
// denied it; one button goes on.

#include "UI/NoTutorialBaseDialog.h"

#include <string>

class TrackingCheckDialog : public NoTutorialBaseDialog
{
  public:
    /// Node name of the dialog.
    static constexpr const char* NODE_NAME = "TrackingCheckDialog";

    /// The dialog of the first ask (true) or of a denied tracking (false); null when init fails.
    static TrackingCheckDialog* createWithFirstFlg(bool firstTime);
    bool initWithFirstFlg(bool firstTime);

    [[nodiscard]] bool isFirstTime() const { return _firstTime; }

    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_tacking"; }
    std::string getMotionName() override { return _firstTime ? "dlg_tracking" : "dlg_tracking_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    TrackingCheckDialog() = default;

    bool _firstTime = false;
};
