#pragma once
// Offers the additional resource download; OK closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class DownloadAddDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static DownloadAddDialog* create();

  protected:
    DownloadAddDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_download_add"; }
    std::string getMotionName() override { return "dlg_download_add"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The layout part the buttons belong to.
    [[nodiscard]] virtual const char* getLayoutName() const { return "dlg_download_add"; }
};
