#pragma once
// The area missions of an event; their claims are the dialog's own. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventAreaMissionDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventAreaMissionDialog* createWithEventId(const std::string& eventId, int eventType);
    bool initWithEventId(const std::string& eventId, int eventType);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] int getEventType() const { return _eventType; }

  protected:
    EventAreaMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_event_area_mission"; }
    std::string getMotionName() override { return "dlg_event_area_mission"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
    int _eventType{};
};
