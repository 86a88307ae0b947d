#pragma once
// The base of the gimmick help dialogs: the help index's list or a help page's scrolled picture, with its
// scroll bar. Both close with 1 from "button_common_close2_1", and the back key closes them also while a
// tutorial plays.

#include "UI/NoTutorialBaseDialog.h"

#include "engine/ui/TableView.h"

#include <string>
#include <vector>

class ListLayer;
class ScrollBarView;

class GimmickTutorialBaseDialog : public NoTutorialBaseDialog, public engine::ui::TableViewDelegate
{
  public:
    /// The nested part that holds the list or the page; empty by default.
    [[nodiscard]] virtual std::string getLayoutName() { return ""; }
    /// Refreshes the scroll bar.
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    /// A row of the index was touched; nothing by default.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    [[nodiscard]] bool ignoreTutorialCheckOnAndroidBackKey() override { return true; }

    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    [[nodiscard]] ListLayer* getListLayer() const { return _listLayer; }
    [[nodiscard]] ScrollBarView* getScrollBar() const { return _scrollBar; }

  protected:
    GimmickTutorialBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_tuto_gi"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The nested player of the layout part, or null.
    [[nodiscard]] AnimationPlayer* getLayout();

    engine::ui::ScrollView* _scrollView = nullptr;
    ListLayer* _listLayer = nullptr;
    ScrollBarView* _scrollBar = nullptr;
};
