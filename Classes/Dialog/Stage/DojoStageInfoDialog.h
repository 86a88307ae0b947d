#pragma once
// The stage start dialog of the dojo.

#include "Dialog/Stage/StageInfoDialog.h"

class DojoStageInfoDialog : public StageInfoDialog
{
  public:
    /// The dialog of a stage; null when init fails.
    static DojoStageInfoDialog* createWithStageId(int stageId);
    [[nodiscard]] bool isDojoMode() override { return true; }
    /// The animation files stay loaded for the stages that follow; the list is only forgotten.
    void removeSsbp() override { _loadedFiles.clear(); }

  protected:
    DojoStageInfoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_03_dojo.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_03_dojo"; }
    std::string getSsaeName() override;
    std::string getMotionName() override;
    std::string getLayoutName() override;
};
