#pragma once
// The flag-challenge notice of an area event: the character every event stage of the area with three flags
// gives, the event's name and end date, and a get button enabled only while that reward may be taken.
// Closes with 0 (take the reward: the map claims it) or 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventFlagChallengeDialog : public BaseDialog
{
  public:
    static constexpr const char* GET_BUTTON = "button_get_reward";

    /// A new notice of the event; null only when the base init fails.
    static EventFlagChallengeDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    /// The reward character, 0 for none.
    [[nodiscard]] int getPomuId() const { return _pomuId; }

  protected:
    EventFlagChallengeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_area_event_renewal.ssbp"; }
    std::string getDataKey() override { return "ui_area_event_renewal"; }
    std::string getSsaeName() override { return "anm_dlg_flag_chg"; }
    std::string getMotionName() override { return "dlg_flag_chg"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
    int _pomuId = 0;
};
