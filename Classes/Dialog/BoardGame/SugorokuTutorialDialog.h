#pragma once
// The board-game help, the least the event area missions need to open it: the event-news dialog of the main
// file, closing with 1. Its topics and pages are the board game's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuTutorialDialog : public BaseDialog
{
  public:
    /// A new help; null when init fails.
    static SugorokuTutorialDialog* create();

  protected:
    SugorokuTutorialDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_eventnews"; }
    std::string getMotionName() override { return "dlg_eventnews_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
    }
};
