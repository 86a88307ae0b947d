#pragma once
// The help page of the continue campaign: one tall picture of the sprite sheet "ui/texture/ui_tuto_continue_cp"
// in a vertical scroll view, shown from its top, with the campaign's end date. The sheet lives as long as the
// dialog. Closes with 0.

#include "UI/BaseDialog.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class ScrollBarView;

class ContinueCPTutorialDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// The sheet's base name: ".plist" for its frames, ".png" for its texture.
    static constexpr const char* SHEET_NAME = "ui/texture/ui_tuto_continue_cp";
    /// The picture's frame in the sheet.
    static constexpr const char* PICTURE_FRAME = "ui_tuto_continue_cp.png";

    /// A new page; null when init fails.
    static ContinueCPTutorialDialog* create();
    ~ContinueCPTutorialDialog() override;
    bool init() override;

    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    /// The page's scroll view, or null when the page has no picture area.
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }

  protected:
    ContinueCPTutorialDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_continue_cp_tuto"; }
    std::string getMotionName() override { return "continue_cp_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    engine::ui::ScrollView* _scrollView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    std::string _sheetName = SHEET_NAME;
};
