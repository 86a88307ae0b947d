#pragma once
// The flag-challenge missions of an event; closing with 0 lets the map show the flag box again.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventFlagChallengeMissionDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventFlagChallengeMissionDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    EventFlagChallengeMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_flag_challenge_mission"; }
    std::string getMotionName() override { return "dlg_flag_challenge_mission"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
};
