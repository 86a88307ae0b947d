#pragma once
// The item-use ranking of an event. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventItemRankingDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventItemRankingDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    EventItemRankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_itemrank.ssbp"; }
    std::string getDataKey() override { return "ui_menu_itemrank"; }
    std::string getSsaeName() override { return "anm_dlg_itemrank"; }
    std::string getMotionName() override { return "dlg_itemrank"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId{};
};
