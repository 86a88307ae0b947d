#pragma once
// One page of the board-game help; pages 1, 4 and 5 show the event's own name and reward characters and
// medal, boss and boost characters. Closes with 1.

#include "Dialog/BoardGame/SugorokuScrollContent.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuTutorialPageDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// The page (1 to 7); null when init fails.
    static SugorokuTutorialPageDialog* createWithPage(int page);
    bool initWithPage(int page);
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    /// Fills the page's event data into its content player.
    void rewritePage(AnimationPlayer* player, int page);
    void setEventName(AnimationPlayer* player);
    void setRewardData(AnimationPlayer* player);
    void setPomuBoss(AnimationPlayer* player);
    void setPomuBoost(AnimationPlayer* player);

    [[nodiscard]] int getPageNumber() const { return _pageNumber; }
    [[nodiscard]] const SugorokuScrollContent& getPage() const { return _page; }

  protected:
    SugorokuTutorialPageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_eventnews"; }
    std::string getMotionName() override { return "dlg_eventnews_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
    }

  private:
    int _pageNumber = 0;
    SugorokuScrollContent _page;
};
