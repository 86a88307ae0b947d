#pragma once
// The stage start dialog of a crafting stage.

#include "Dialog/Stage/StageInfoDialog.h"

class CraftStageInfoDialog : public StageInfoDialog
{
  public:
    /// The dialog of a stage; null when init fails.
    static CraftStageInfoDialog* createWithStageId(int stageId);
    [[nodiscard]] bool isCraftMode() override { return true; }
    /// The animation files stay loaded for the stages that follow.
    void removeSsbp() override {}

  protected:
    CraftStageInfoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_04_craft.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_04_craft"; }
    std::string getSsaeName() override { return "anm_dlg_prepare_craft"; }
    std::string getMotionName() override { return "dlg_prepare_craft"; }
    std::string getLayoutName() override { return "dlg_prepare_craft"; }
};
