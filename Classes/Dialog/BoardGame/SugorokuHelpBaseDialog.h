#pragma once
// The base of the board-game help dialogs (the index and its pages): the
// event-news dialog of the main file, closing with 1, with one scrolled page.

#include "Dialog/BoardGame/SugorokuScrollContent.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuHelpBaseDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// The layout part the page scrolls in.
    static constexpr const char* LAYOUT = "dlg_eventnews_dlg_eventnews_tu_1";

    void scrollViewDidScroll(engine::ui::ScrollView* /*view*/) override { _page.refresh(); }
    [[nodiscard]] const SugorokuScrollContent& getPage() const { return _page; }

  protected:
    SugorokuHelpBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_eventnews"; }
    std::string getMotionName() override { return "dlg_eventnews_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
    }
    /// The page: an animation of the board-game file in the layout; false when it could not be built.
    bool buildPage(const std::string& animation)
    {
        return _page.build(settingPlayer(LAYOUT), animation, this);
    }

  private:
    SugorokuScrollContent _page;
};
