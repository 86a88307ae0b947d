#pragma once
// A help page of the beginner missions: the help page with a challenge button (0) beside its close
// button (1).

#include "Dialog/Option/OptionTutorialPageDialog.h"

class OptionBeginnerTutorialPageDialog : public OptionTutorialPageDialog
{
  public:
    /// The page of a number; null when init fails.
    static OptionBeginnerTutorialPageDialog* createWithPage(int page);
    [[nodiscard]] std::string getLayoutName() override { return "dlg_option_tutorial_dlg_tutori_3"; }

  protected:
    OptionBeginnerTutorialPageDialog() = default;
    std::string getMotionName() override { return "tutorial_pomuchallenge"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
