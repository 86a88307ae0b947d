#pragma once
// The board-game help: a scrollable index of seven topics, each opening its page. Closes with 1.

#include "Dialog/BoardGame/SugorokuScrollContent.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuTutorialDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// The number of topics.
    static constexpr int PAGE_COUNT = 7;
    /// The layout part both help dialogs scroll their page in.
    static constexpr const char* LAYOUT = "dlg_eventnews_dlg_eventnews_tu_1";

    /// A new index; null when init fails.
    static SugorokuTutorialDialog* create();
    bool init() override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    [[nodiscard]] const SugorokuScrollContent& getPage() const { return _page; }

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

  private:
    SugorokuScrollContent _page;
};
