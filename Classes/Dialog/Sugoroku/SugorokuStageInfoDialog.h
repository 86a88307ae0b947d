#pragma once
// The stage start dialog of a board-game square.

#include "Dialog/Stage/StageInfoDialog.h"

class SugorokuStageInfoDialog : public StageInfoDialog
{
  public:
    /// The dialog of a stage; null when init fails.
    static SugorokuStageInfoDialog* createWithStageId(int stageId);
    [[nodiscard]] bool isSugorokuMode() override { return true; }
    /// The animation files stay loaded for the stages that follow; the list is only forgotten.
    void removeSsbp() override { _loadedFiles.clear(); }

  protected:
    SugorokuStageInfoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_06_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_06_sugoroku"; }
    std::string getSsaeName() override;
    std::string getMotionName() override;
    std::string getLayoutName() override;
};
