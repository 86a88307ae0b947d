#pragma once
// Tells which star challenges of a dinner stage the play just achieved; OK closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class DinnerChallengeClearDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog of a stage; null when init fails.
    static DinnerChallengeClearDialog* createWithStageId(int stageId);
    [[nodiscard]] int getStageId() const { return _stageId; }

  protected:
    DinnerChallengeClearDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_05_dinner.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_05_dinner"; }
    std::string getSsaeName() override { return "anm_dlg_dinner_challenge_clear"; }
    std::string getMotionName() override { return "dlg_dinner_challenge_clear"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
};
