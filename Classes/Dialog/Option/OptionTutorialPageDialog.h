#pragma once
// One numbered help page: the tall picture of the sheet "ui/texture/ui_tuto_%03d" (one picture, or up to
// three pieces stacked with the first on top) in a vertical scroll view that shows its top first. Closes
// with 1.

#include "UI/BaseDialog.h"

#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class ScrollBarView;

class OptionTutorialPageDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// Pieces a page picture can be cut into.
    static constexpr int MAX_PIECES = 3;

    /// The help page of a number; null when init fails.
    static OptionTutorialPageDialog* createWithPage(int page);
    virtual bool initWithPage(int page);
    [[nodiscard]] virtual std::string getLayoutName() { return "dlg_option_tutorial_dlg_tutori_2"; }
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    [[nodiscard]] int getPage() const { return _page; }
    /// The sheet of the page without its extension.
    [[nodiscard]] const std::string& getSheetName() const { return _sheetName; }
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    /// The page's picture node (the scroll view's container), or null without a page.
    [[nodiscard]] engine::Node* getPageContainer() const { return _container; }

  protected:
    OptionTutorialPageDialog() = default;
    ~OptionTutorialPageDialog() override;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_tutorial"; }
    std::string getMotionName() override { return "tutorial_page"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// The page picture: one sprite, or the pieces stacked; null when the sheet has neither.
    [[nodiscard]] engine::Node* makePageContainer() const;

    engine::ui::ScrollView* _scrollView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    engine::Node* _container = nullptr;
    std::string _sheetName;
    int _page = 0;
    bool _sheetLoaded = false;
};
