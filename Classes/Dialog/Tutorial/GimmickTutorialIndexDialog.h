#pragma once
// The help index of the gimmicks on the stage being played, opened by the puzzle window's info button. Its close
// button closes it with 1; the back key closes it also while a tutorial plays.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class GimmickTutorialIndexDialog : public NoTutorialBaseDialog
{
  public:
    /// A new index; null when init fails.
    static GimmickTutorialIndexDialog* create();
    /// The layout that holds the list.
    virtual const char* getLayoutName() { return "dlg_tuto_gi_dlg_tuto_gi_index_1"; }
    [[nodiscard]] bool ignoreTutorialCheckOnAndroidBackKey() override { return true; }

  protected:
    GimmickTutorialIndexDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_tuto_gi"; }
    std::string getMotionName() override { return "tuto_gi_index"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
