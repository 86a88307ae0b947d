#pragma once
// The all-area missions of an event of a kind. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class AllAreaMissionEventDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static AllAreaMissionEventDialog* createWithEventId(const std::string& eventId, int eventType);
    bool initWithEventId(const std::string& eventId, int eventType);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] int getEventType() const { return _eventType; }

  protected:
    AllAreaMissionEventDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_all_area_mission"; }
    std::string getMotionName() override { return "dlg_all_area_mission"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
    int _eventType{};
};
