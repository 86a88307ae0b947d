#pragma once
// The question before the all cheer: watch a video to cheer every member of
// my crafting team at once. The video button closes with 0, the close button
// with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CraftAllCheerCheckDialog : public BaseDialog
{
  public:
    /// Null when init fails.
    static CraftAllCheerCheckDialog* create();

  protected:
    CraftAllCheerCheckDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_video_cheer"; }
    std::string getMotionName() override { return "dlg_craft_video_cheer"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
