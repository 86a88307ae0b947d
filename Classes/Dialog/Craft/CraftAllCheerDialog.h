#pragma once
// The notice that every member of my crafting team has been cheered. Closes
// with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CraftAllCheerDialog : public BaseDialog
{
  public:
    /// Null when init fails.
    static CraftAllCheerDialog* create();

  protected:
    CraftAllCheerDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_video_cheer"; }
    std::string getMotionName() override { return "dlg_craft_video_cheer1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
