#pragma once
// Asks whether to watch a video for a die: 0 watch, 1 close.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuVideoCheckDialog : public BaseDialog
{
  public:
    /// A new question; null when init fails.
    static SugorokuVideoCheckDialog* create();

  protected:
    SugorokuVideoCheckDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_dice_movie"; }
    std::string getMotionName() override { return "dlg_sugoroku_dice_movie"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"dlg_sugoroku_dice_movie", "button_all_video_1", E_RESULT_OK});
        settings.push_back({"dlg_sugoroku_dice_movie", "button_common_close2_1", E_RESULT_CANCEL});
    }
};
