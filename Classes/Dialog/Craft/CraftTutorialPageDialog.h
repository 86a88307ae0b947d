#pragma once
// The craft event's help: one or two tall pictures of a sprite sheet, the
// first on top, in a vertical scroll view shown from its top. Page 0 is the
// general help, page 1 the help on the cheer bonus; another page shows none.
// The sheet lives as long as the dialog. Closes with 0.

#include "UI/BaseDialog.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class ScrollBarView;

class CraftTutorialPageDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// Null when init fails.
    static CraftTutorialPageDialog* createWithPage(int page);
    ~CraftTutorialPageDialog() override;
    bool initWithPage(int page);

    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    [[nodiscard]] int getPage() const { return _page; }
    /// The sheet's base name (".plist" and ".png" added), empty for an unknown page.
    [[nodiscard]] const std::string& getSheetName() const { return _sheetName; }
    /// The pictures' scroll view, or null when the page has no scroll area.
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }

  protected:
    CraftTutorialPageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_tutorial"; }
    std::string getMotionName() override { return "tutorial_page"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// The page's pictures, top to bottom, stacked in a node as high as all of them.
    [[nodiscard]] engine::Node* makePictures() const;

    int _page = 0;
    std::string _sheetName;
    engine::ui::ScrollView* _scrollView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
};
