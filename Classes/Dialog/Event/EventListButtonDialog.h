#pragma once
// Every side button of a map in one list (the map shows three at most). Each
// row is a copy of the map's button; picking a row closes the dialog with 0
// and the map runs that button's tap. How the rows are drawn is the list's own.

#include "UI/BaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class EventButtonInfo;

class EventListButtonDialog : public BaseDialog
{
  public:
    /// The list of a map's buttons (not owned; read at creation); null when init fails.
    static EventListButtonDialog* createWithEventButtonInfoList(const std::vector<EventButtonInfo*>* buttons);
    bool initWithEventButtonInfoList(const std::vector<EventButtonInfo*>* buttons);
    ~EventListButtonDialog() override;

    /// Copies every button but the return and "more" buttons, in list order.
    void updateListData();
    /// A touched row, only while tappable: it becomes the selection and the dialog closes with 0.
    void tableCellTouched(size_t row);
    /// The picked row's copy (owned by the dialog), or null.
    [[nodiscard]] EventButtonInfo* getSelectEventButtonInfo() const { return _selected; }
    void setSelectEventButtonInfo(EventButtonInfo* button) { _selected = button; }
    [[nodiscard]] const std::vector<std::unique_ptr<EventButtonInfo>>& getRows() const { return _rows; }

  protected:
    EventListButtonDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_more"; }
    std::string getMotionName() override { return "more"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    const std::vector<EventButtonInfo*>* _buttons = nullptr;
    std::vector<std::unique_ptr<EventButtonInfo>> _rows;
    EventButtonInfo* _selected = nullptr;
};
