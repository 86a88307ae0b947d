#pragma once
// The stage start dialog of a festival stage.

#include "Dialog/Stage/StageInfoDialog.h"

class FestStageInfoDialog : public StageInfoDialog
{
  public:
    /// The dialog of a stage; null when init fails.
    static FestStageInfoDialog* createWithStageId(int stageId);
    [[nodiscard]] bool isFestMode() override { return true; }
    /// The animation files stay loaded for the stages that follow; the list is only forgotten.
    void removeSsbp() override { _loadedFiles.clear(); }

  protected:
    FestStageInfoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_02_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_02_fes"; }
    std::string getSsaeName() override { return "anm_dlg_prepare_fes"; }
    std::string getMotionName() override { return "dlg_prepare_fes"; }
    std::string getLayoutName() override { return "dlg_prepare_fes"; }
};
