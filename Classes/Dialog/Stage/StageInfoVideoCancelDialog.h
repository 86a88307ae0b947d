#pragma once
// Asks, before the stage start dialog closes, whether to give up the item a video granted: OK 0,
// cancel 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class StageInfoVideoCancelDialog : public NoTutorialBaseDialog
{
  public:
    /// A new question; null when init fails.
    static StageInfoVideoCancelDialog* create();

  protected:
    StageInfoVideoCancelDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_video.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_video"; }
    std::string getSsaeName() override { return "anm_dlg_video_cancel"; }
    std::string getMotionName() override { return "dlg_video_cancel"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
