#pragma once
// The stage start dialog of a trial stage.

#include "Dialog/Stage/StageInfoDialog.h"

class TrialStageInfoDialog : public StageInfoDialog
{
  public:
    /// The dialog of a stage; null when init fails.
    static TrialStageInfoDialog* createWithStageId(int stageId);
    /// The base's dialog, then the play is marked a trial stage.
    bool initWithStageId(int stageId) override;
    [[nodiscard]] bool isTrialMode() override { return true; }
    /// The animation files stay loaded for the stages that follow; the list is only forgotten.
    void removeSsbp() override { _loadedFiles.clear(); }

  protected:
    TrialStageInfoDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_prepare_trial"; }
    std::string getMotionName() override { return "dlg_prepare_trial"; }
    std::string getLayoutName() override { return "dlg_prepare_trial"; }
};
