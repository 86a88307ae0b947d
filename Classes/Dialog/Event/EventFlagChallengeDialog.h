#pragma once
// The flag-challenge notice of an event; closing with 0 lets the map claim the challenge character.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventFlagChallengeDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventFlagChallengeDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    EventFlagChallengeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_flag_challenge"; }
    std::string getMotionName() override { return "dlg_flag_challenge"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
};
