#pragma once
// Offers the map's rewarded video: the video button closes with 0, the close button with 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class MapVideoDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static MapVideoDialog* create();

  protected:
    MapVideoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_video"; }
    std::string getMotionName() override { return "dlg_video_item"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The layout part the buttons belong to.
    [[nodiscard]] virtual const char* getLayoutName() const { return "dlg_video_dlg_video_item_1"; }
};
