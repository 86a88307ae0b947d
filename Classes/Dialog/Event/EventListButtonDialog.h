#pragma once
// Every side button of a map in one list (the map shows three at most). Each row is a live copy of the
// map's button, drawn and refreshed every second as on the map; picking a row closes the dialog with 0 and
// the map then runs that button's tap. One list of this kind is open at a time: its rows are shared with the
// list's source. The close button closes with 0 and picks nothing.

#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class EventButtonInfo;

class EventListButtonDialog : public UiListBaseDialog
{
  public:
    /// The list of a map's buttons (not owned; the map's list outlives the dialog); null when init fails.
    static EventListButtonDialog* createWithEventButtonInfoList(const std::vector<EventButtonInfo*>* buttons);
    bool initWithEventButtonInfoList(const std::vector<EventButtonInfo*>* buttons);
    ~EventListButtonDialog() override;

    engine::ui::TableView* makeListLayer() override;
    /// A touched row, only while tappable: a copy of its button becomes the selection and the dialog closes
    /// with 0.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Copies every button of the map but its return and "more" buttons, in the map's order, and reloads.
    void updateListData();

    /// The picked button, the dialog's own copy (with its tap), or null; the opener copies it before the
    /// dialog goes.
    [[nodiscard]] const EventButtonInfo* getSelectEventButtonInfo() const { return _selected.get(); }
    /// Selects a copy of the button (null: none).
    void setSelectEventButtonInfo(const EventButtonInfo* button);
    /// The rows shown, shared with the list's source (their taps are the list's).
    [[nodiscard]] static const std::vector<std::unique_ptr<EventButtonInfo>>& getRows();
    /// The layout part that holds the list and the close button.
    [[nodiscard]] virtual std::string getLayoutName() const { return "more_1"; }

  protected:
    EventListButtonDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_more"; }
    std::string getMotionName() override { return "more"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    const std::vector<EventButtonInfo*>* _buttons = nullptr;
    std::unique_ptr<EventButtonInfo> _selected;
};
