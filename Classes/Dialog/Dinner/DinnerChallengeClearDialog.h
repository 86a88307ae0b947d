#pragma once
// The star challenges of a dinner stage that the last play just achieved: up to three, each with its text
// and its coin or ruby reward. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class DinnerChallengeClearDialog : public BaseDialog
{
  public:
    static constexpr int MAX_SLOTS = 3;

    /// A new dialog of the stage last played; null when init fails.
    static DinnerChallengeClearDialog* createWithStageId(int stageId);
    [[nodiscard]] int getStageId() const { return _stageId; }
    /// Fills the slots from the stored results of the last play.
    void setLayout();
    /// The slots' players, in order (as many as were filled).
    [[nodiscard]] const std::vector<AnimationPlayer*>& getSlots() const { return _slots; }

  protected:
    DinnerChallengeClearDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_05_dinner.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_05_dinner"; }
    std::string getSsaeName() override { return "anm_dinner_board_clear_bar"; }
    std::string getMotionName() override { return "dlg_dinner_board"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
    std::vector<AnimationPlayer*> _slots;
};
