#pragma once
// The mission list of a point event. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class MissionEventDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static MissionEventDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    MissionEventDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_mission_event"; }
    std::string getMotionName() override { return "dlg_mission_event"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
};
