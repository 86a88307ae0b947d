#pragma once
// The help page of the serial-clear campaign, opened from the stage start dialog: one tall picture in a
// vertical scroll view, its top shown first, and the campaign's end date while it runs. Its close button
// closes it with 0. The picture's sheet is loaded with the page and released with it.

#include "UI/BaseDialog.h"

#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class ScrollBarView;

class ClearCPTutorialPageDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// The event kind of the campaign.
    static constexpr int EVENT_TYPE_SERIAL_CLEAR = 21;

    /// A new page; null when init fails.
    static ClearCPTutorialPageDialog* create();
    bool init() override;
    ~ClearCPTutorialPageDialog() override;

    /// Refreshes the scroll bar.
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    [[nodiscard]] ScrollBarView* getScrollBar() const { return _scrollBar; }

  protected:
    ClearCPTutorialPageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_clear_cp.ssbp"; }
    std::string getDataKey() override { return "ui_clear_cp"; }
    std::string getSsaeName() override { return "anm_layout_clearcp_menu"; }
    std::string getMotionName() override { return "clear_menu"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    engine::ui::ScrollView* _scrollView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    std::string _sheetBase;
};
