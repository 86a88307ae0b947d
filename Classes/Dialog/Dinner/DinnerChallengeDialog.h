#pragma once
// The star-challenge board of a dinner stage: up to three challenges by id, each with its text, its ruby or
// coin reward and whether it is achieved. Closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class DinnerChallengeDialog : public BaseDialog
{
  public:
    static constexpr int MAX_CHALLENGES = 3;

    /// A new board of the stage; null when init fails.
    static DinnerChallengeDialog* createWithStageId(int stageId);
    bool initWithStageId(int stageId);
    [[nodiscard]] int getStageId() const { return _stageId; }
    /// Fills the board from the stage's challenges and my record of it.
    void setLayout();
    /// Whether a challenge of the stage is achieved: played, and not among its open challenges.
    [[nodiscard]] static bool isAchieved(int stageId, int challengeId);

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
