#pragma once
// The star challenges of a dinner stage; its board of challenges is the dinner map's own. Closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class DinnerChallengeDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static DinnerChallengeDialog* createWithStageId(int stageId);
    bool initWithStageId(int stageId);
    [[nodiscard]] int getStageId() const { return _stageId; }

  protected:
    DinnerChallengeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_05_dinner.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_05_dinner"; }
    std::string getSsaeName() override { return "anm_dlg_dinner_challenge_board"; }
    std::string getMotionName() override { return "dlg_dinner_board"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
};
