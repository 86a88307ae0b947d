#pragma once
// The shared loading overlay on the dialog layer. It claims every touch and is
// never closed by the back key; LoadModalWnd counts its opens.

#include "UI/NoTutorialBaseDialog.h"

#include <string>

class LoadingDialog : public NoTutorialBaseDialog
{
  public:
    static constexpr const char* SSBP_PATH = "ui/ui_loading.ssbp";

    /// A new overlay (open count 0); null when init fails.
    static LoadingDialog* create();

    /// Opens beyond the first that are not closed yet.
    [[nodiscard]] int getOpenCount() const { return _openCount; }
    void setOpenCount(int count) { _openCount = count; }

    [[nodiscard]] bool getAndroidBackKeyDisable() override { return true; }
    void playDialogSE(bool /*opening*/) override {}

  protected:
    LoadingDialog() = default;
    std::string getSsbpPath() override { return SSBP_PATH; }
    std::string getDataKey() override { return "ui_loading"; }
    std::string getSsaeName() override { return "anm_loading"; }
    std::string getMotionName() override { return "loading"; }

  private:
    int _openCount = 0;
};
