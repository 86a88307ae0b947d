#pragma once
// The dojo help page: one tall picture of the sprite sheet
// "ui/texture/ui_tuto_dojo" in a vertical scroll view, shown from its top. The
// sheet lives as long as the dialog. The opener loads "ui/ui_menu_option.ssbp".
// Closes with 0.

#include "UI/BaseDialog.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class ScrollBarView;

class DojoTutorialPageDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// The sheet's base name: ".plist" for its frames, ".png" for its texture.
    static constexpr const char* SHEET_NAME = "ui/texture/ui_tuto_dojo";
    /// The picture's frame in the sheet.
    static constexpr const char* PICTURE_FRAME = "ui_tuto_dojo.png";

    /// A new dialog; null when init fails.
    static DojoTutorialPageDialog* create();
    ~DojoTutorialPageDialog() override;
    bool init() override;

    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    /// The page's scroll view, or null when the page has no scroll area.
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }

  protected:
    DojoTutorialPageDialog() = default;
    std::string getSsbpPath() override { return ""; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_tutorial"; }
    std::string getMotionName() override { return "tutorial_page"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    engine::ui::ScrollView* _scrollView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    std::string _sheetName = SHEET_NAME;
};
