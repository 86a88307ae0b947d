#pragma once
// The boost characters of an area event; a tap on one leads to the gacha (255) or the collection book (254).
// The character slots are the event's own. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventBoostDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventBoostDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    EventBoostDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_area_event_renewal.ssbp"; }
    std::string getDataKey() override { return "ui_area_event_renewal"; }
    std::string getSsaeName() override { return "anm_dlg_e_boost"; }
    std::string getMotionName() override { return "dlg_first"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
};
