#pragma once
// The drum-party ranking of an event. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventDrumPartyRankingDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventDrumPartyRankingDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    EventDrumPartyRankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_dramparty_ranking"; }
    std::string getMotionName() override { return "dlg_dramparty_ranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
};
