#pragma once
// Asks whether to download the resources of a size: OK 0, cancel 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class DownloadConfirmDialog : public NoTutorialBaseDialog
{
  public:
    /// The question for a download of that many megabytes; null when init fails.
    static DownloadConfirmDialog* createWithMByte(int megabytes);
    bool initWithMByte(int megabytes);

  protected:
    DownloadConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_download"; }
    std::string getMotionName() override { return "dlg_download"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
