#pragma once
// The daily rewards of a stage's treasure box; the box list and its claims are the dialog's own.
// Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventTreasureBoxDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventTreasureBoxDialog* createWithTreasureId(const std::string& eventId, int stageId);
    bool initWithTreasureId(const std::string& eventId, int stageId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] int getStageId() const { return _stageId; }

  protected:
    EventTreasureBoxDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_treasure"; }
    std::string getMotionName() override { return "dlg_treasure"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
    int _stageId{};
};
