#pragma once
// Asks whether to skip the board-game stage for the ruby price of the skip: OK 0, cancel 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class SugorokuSkipDialog : public NoTutorialBaseDialog
{
  public:
    /// The board-game stage skip.
    static constexpr int COMMODITY_STAGE_SKIP = 7101;

    /// A new question; null when init fails.
    static SugorokuSkipDialog* create();
    bool init() override;

  protected:
    SugorokuSkipDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_skip"; }
    std::string getMotionName() override { return "sugoroku_skip"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
