#pragma once
// What the dojo's list dialogs share: the dojo's animation file, the close
// button (result 1), the list hung in a panel part of the main player and its
// scroll bar.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class ListDataSource;

class DojoListBaseDialog : public UiListBaseDialog
{
  protected:
    DojoListBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dojo.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dojo"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    /// The nested player of a part of the main player, or null.
    [[nodiscard]] AnimationPlayer* getPanel(const std::string& part) const;
    /// A vertical list over the source (owned from now on) in the panel part; null without the panel.
    engine::ui::TableView* makeListIn(const std::string& part, ListDataSource* source);
    /// The scroll bar on the list, the rows loaded, the bar refreshed.
    void showList();
};
