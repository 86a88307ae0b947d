#pragma once
// The explanation of an area event's boost: one scrolling page showing the main boost characters (two or
// three) and the character that boosts next, with the running flag challenge's name. Closes with 1.

#include "Dialog/BoardGame/SugorokuScrollContent.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventBoostTutorialDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// A new explanation of the characters (beyond the third not shown) and the next one (0: none).
    static EventBoostTutorialDialog* createWithPomuId(const std::vector<int>& pomuIds, int nextPomuId);
    bool initWithPomuId(const std::vector<int>& pomuIds, int nextPomuId);
    /// Fills one character part's player: texture and name.
    void setPomu(AnimationPlayer* player, int pomuId);
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    [[nodiscard]] std::string getLayoutName() const { return "dlg_eventnews_dlg_eventnews_tu_1"; }
    /// The scrolled page, or null when the layout has none.
    [[nodiscard]] AnimationPlayer* getContent() const { return _page.getContent(); }

  protected:
    EventBoostTutorialDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_eventnews"; }
    std::string getMotionName() override { return "dlg_eventnews_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    SugorokuScrollContent _page;
};
