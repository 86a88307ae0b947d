#pragma once
// Explains the box gacha: one still panel scrolled in the dialog's area, with a
// scroll bar when the panel is taller than the area. Closes with 0.

#include "Dialog/Gacha/GachaBaseDialog.h"
#include "engine/ui/ScrollView.h"

class ScrollBarView;

class BoxGachaInfoDialog : public GachaBaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// Null when it cannot build.
    static BoxGachaInfoDialog* create();
    bool init() override;

    std::string getSsaeName() override { return "anm_dlg_pmlist_info_box"; }
    std::string getMotionName() override { return "dlg_pmlist_info_box"; }
    [[nodiscard]] virtual std::string getLayoutName() { return "dlg_pmlist_info_box"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Keeps the scroll bar with the panel.
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    /// The panel's view and its bar; null without a scroll area (or, for the bar, a short panel).
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    [[nodiscard]] ScrollBarView* getScrollBar() const { return _scrollBar; }

  protected:
    BoxGachaInfoDialog() = default;
    engine::ui::ScrollView* _scrollView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
};
